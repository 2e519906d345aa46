/*
 * Builds the picker's window, loads the catalogue when it opens and shows categories and tiles,
 * one page at a time. Form_Activate does the loading once per opening, then draws the category
 * row, the tiles and the order list and starts the countdown. Show_MainMenu and Show_Menu take
 * their pages from MenuCatalog and copy them into a fixed set of controls; each tile keeps its
 * menu number in a Tag array, which the click handlers read later. The form outlives its window,
 * so control pointers are filled in createControls and set to null in controlsDestroyed. Timer3
 * compares the clock with m_IdleDeadline and cancels the picker once that has passed.
 */
#include "menu/frmMenuSelectMain.h"
#include "core/ErrorScope.h"
#include "core/Http.h"
#include "core/StartUp.h"
#include "core/WindowUtils.h"
#include "core/lib_misc.h"
#include "menu/MenuCatalog.h"
#include "menu/MenuControls.h"
#include "menu/MenuPicture.h"
#include "menu/MenuTiles.h"
#include "platform/ClickLabel.h"
#include "platform/Clock.h"
#include "platform/Fonts.h"
#include "platform/PanelButton.h"
#include <QEvent>
#include <QFile>
#include <QPainter>
#include <QFontMetrics>
#include <QPainterPath>

namespace {

const QString kMapo = QStringLiteral("Mapo당인리발전소");
const QString kYeogi = QStringLiteral("여기어때 잘난체");
// Idle time before the picker cancels itself. The text "30초", written when the window is built and
// at each opening, has to agree with it.
constexpr int kIdleMs = 30000;

// The three pictures of the list: the category face, the current category's face, the tile placeholder.
QPixmap Face(bool current)
{
    // The size of a category button, so the face fills it without scaling. Both plates end at y
    // 85; the current one starts 10 px lower (14 instead of 4) and is white, which makes room for
    // the black caption colour Show_MainMenu gives it.
    QPixmap pm(156, 89);
    pm.fill(QColor(255, 213, 0));
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    if (current) {
        p.setBrush(Qt::white);
        p.drawRoundedRect(QRectF(4, 14, 148, 71), 10, 10);
    } else {
        p.setBrush(QColor(253, 189, 0));
        p.drawRoundedRect(QRectF(4, 4, 148, 81), 10, 10);
    }
    return pm;
}
// Light grey, as a tile without a picture is, with a bowl drawn faintly on it so that the tile
// reads as one whose picture is missing rather than as a blank.
QPixmap Placeholder()
{
    // The size of a tile's picture label, 132 x 70.
    QPixmap pm(132, 70);
    pm.fill(QColor(248, 248, 248));
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor mark(208, 208, 208);
    p.setPen(QPen(mark, 1));
    p.setBrush(Qt::NoBrush);
    // The half-pixel offset puts the 1 px pen on pixel centres: the frame runs from 0.5 to 131.5
    // and covers the outermost pixels without blurring into the next ones.
    p.drawRect(QRectF(0.5, 0.5, 131, 69));
    p.setPen(Qt::NoPen);
    p.setBrush(mark);
    QPainterPath bowl;
    bowl.moveTo(44, 33);
    bowl.lineTo(88, 33);
    // Qt counts angles counter-clockwise from three o'clock, so -180 sweeps from (88, 33) down
    // through the bottom to (44, 33): the lower half of a circle of radius 22 around (66, 33).
    bowl.arcTo(QRectF(44, 11, 44, 44), 0, -180);
    p.drawPath(bowl);
    p.drawRoundedRect(QRectF(58, 53, 16, 4), 2, 2);
    p.setPen(QPen(mark, 2, Qt::SolidLine, Qt::RoundCap));
    for (int x : {56, 66, 76}) p.drawLine(QPointF(x, 17), QPointF(x, 27));
    return pm;
}

// The largest size up to the given one at which the face's lines fit the height: the fonts that
// stand in for the shop's own are taller, and a price must not be cut at its panel's bottom.
QFont FittingFont(QFont f, int height)
{
    while (QFontMetrics(f).height() > height && f.pixelSize() > 8) f.setPixelSize(f.pixelSize() - 1);
    // The result can still be taller than the height: shrinking ends at 8 px, and a font sized in
    // points reports a pixel size of -1 and comes back unchanged.
    return f;
}
// The pixmap is opaque: the corners around the dot are light grey, not transparent.
QPixmap Dot()
{
    QPixmap pm(20, 20);
    pm.fill(QColor(242, 242, 242));
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 209, 0));
    p.drawEllipse(QRectF(2, 2, 16, 16));
    return pm;
}

} // namespace

frmMenuSelectMain::frmMenuSelectMain() : platform::Form(QStringLiteral("frmMenuSelectMain"))
{
    // Twice a second, so the seconds shown lag the clock by at most about half a second. The timer
    // is not started here; Form_Activate does that once loading is over.
    Timer3.setInterval(500);
    connect(&Timer3, &QTimer::timeout, this, [this] { Timer3_Timer(); });
}

// Builds all controls for a new window. Creation order matters where they overlap, since Qt puts
// later siblings on top: the delete mark over the name, the quantity strip over the option text,
// the shadow over everything.
void frmMenuSelectMain::createControls(platform::FormWindow* w)
{
    w->setWindowTitle(QStringLiteral("메뉴선택"));
    w->setDraggable(false);
    w->setFixedSize(1024, 768);
    // Events of the window itself match no button in eventFilter and go on to the base class.
    w->installEventFilter(this);
    // The list belongs to the form and survives the window. Clearing it before a rebuild keeps the
    // numbers fixed: images are counted from 1, so 1 is the plain face, 2 the current face and 3
    // the placeholder.
    imgList.clear();
    imgList.add(Face(false));
    imgList.add(Face(true));
    imgList.add(Placeholder());
    // Whether this picture loaded also decides further down if the command hot spots need words of
    // their own.
    const QPixmap back = menu::SkinPicture(QStringLiteral("/0501.gif"));
    if (!back.isNull()) w->setSkin(back);
    else menu::SetBackground(w, {}, QColor(255, 255, 255));
    const QPixmap tileSkin = menu::SkinPicture(QStringLiteral("/0502.gif"));
    const QPixmap rowSkin = menu::SkinPicture(QStringLiteral("/0503.gif"));

    for (int i = 0; i < 5; ++i) {
        auto* b = new platform::PanelButton(w);
        b->setObjectName(menu::Indexed("대분류", i));
        // Five buttons at a pitch of 165: the last starts at 804 and ends at 960, exactly where
        // the right category arrow begins.
        b->setGeometry(144 + 165 * i, 5, 156, 89);
        b->setFont(platform::WindowFont(kMapo, 18));
        b->setBevel(platform::PanelButton::Bevel::Flat);
        b->setPicture(imgList.image(1));
        b->setForeColor(Qt::white);
        connect(b, &platform::PanelButton::clicked, this, [this, i] { 대분류_Click(i); });
        대분류[i] = b;
    }

    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 5; ++col) {
            // Tiles are numbered row by row: row 2, column 3 is tile 13, at x 453 and y 411. The
            // same k indexes the tile, its picture, name and price and the three Tag arrays.
            const int k = row * 5 + col;
            auto* t = menu::MakeHotSpot(w, menu::Indexed("picMenu", k), QRect(21 + 144 * col, 105 + 153 * row, 132, 141));
            menu::SetBackground(t, tileSkin, QColor(255, 255, 255));
            t->setMask(lib_misc::RoundedRegion(133, 142, 20));
            auto* pic = menu::MakeHotSpot(t, menu::Indexed("메뉴사진", k), QRect(0, 0, 132, 70));
            pic->setScaledContents(true);
            auto* name = new platform::PanelButton(t);
            name->setObjectName(menu::Indexed("메뉴이름", k));
            name->setGeometry(1, 75, 130, 38);
            name->setFont(platform::WindowFont(kMapo, 12));
            name->setBevel(platform::PanelButton::Bevel::Flat);
            auto* price = new platform::PanelButton(t);
            price->setObjectName(menu::Indexed("가격", k));
            price->setGeometry(0, 114, 132, 24);
            // Inside the panel's frame (2 px each side, and the flat look's 1 px shift).
            price->setFont(FittingFont(platform::WindowFont(kMapo, 14.25), 24 - 5));
            price->setBevel(platform::PanelButton::Bevel::Flat);
            // Picture, name and price are widgets of their own on top of the tile, so each needs
            // its own connection; all four end in picMenu_Click with the same k.
            connect(t, &platform::ClickLabel::clicked, this, [this, k] { picMenu_Click(k); });
            connect(pic, &platform::ClickLabel::clicked, this, [this, k] { 메뉴사진_Click(k); });
            connect(name, &platform::PanelButton::clicked, this, [this, k] { 메뉴이름_Click(k); });
            connect(price, &platform::PanelButton::clicked, this, [this, k] { 가격_Click(k); });
            t->hide();
            picMenu[k] = t;
            메뉴사진[k] = pic;
            메뉴이름[k] = name;
            가격[k] = price;
        }

    img페이지 = menu::MakeLabel(w, QStringLiteral("img페이지"), QRect(754, 372, 20, 20));
    img페이지->setPixmap(Dot());
    img페이지->hide();
    페이지 = menu::MakeLabel(w, QStringLiteral("페이지"), QRect(734, 530, 60, 41), Qt::AlignCenter);
    페이지->setFont(platform::WindowFont(QStringLiteral("굴림"), 9.75));
    menu::SetColour(페이지, QColor(0x40, 0x40, 0x40));

    // picBack is the fixed viewport and picList the long strip inside it. Qt clips a child to its
    // parent, so scrolling is just moving picList to a y of 0 or less.
    picBack = new QWidget(w);
    picBack->setObjectName(QStringLiteral("picBack"));
    picBack->setGeometry(815, 153, 189, 415);
    menu::SetBackground(picBack, {}, QColor(0xF2, 0xF2, 0xF2));
    picList = new QWidget(picBack);
    picList->setObjectName(QStringLiteral("picList"));
    picList->setGeometry(0, 0, 189, 415);
    picList->setFont(platform::WindowFont(kMapo, 12));
    for (int i = 0; i < 20; ++i) {
        auto* f = new QWidget(picList);
        f->setObjectName(menu::Indexed("SetNum_Frame", i));
        // A row is 135 high at a pitch of 140, so three rows and two gaps fill the 415 px
        // viewport. Draw_Order sizes the list with the same pitch; change both together.
        f->setGeometry(0, 140 * i, 189, 135);
        menu::SetBackground(f, rowSkin, QColor(255, 255, 255));
        SetMenuName[i] = menu::MakeLabel(f, menu::Indexed("SetMenuName", i), QRect(15, 5, 160, 39), Qt::AlignLeft | Qt::AlignVCenter);
        SetMenuName[i]->setFont(platform::WindowFont(kMapo, 12));
        SetMenuName[i]->setWordWrap(true);
        SetPrice[i] = menu::MakeLabel(f, menu::Indexed("SetPrice", i), QRect(10, 44, 170, 20), Qt::AlignRight | Qt::AlignVCenter);
        SetPrice[i]->setFont(platform::WindowFont(kMapo, 11));
        menu::SetColour(SetPrice[i], QColor(0xE3, 0x36, 0x2E));
        SetOptionMenu[i] = menu::MakeLabel(f, menu::Indexed("SetOptionMenu", i), QRect(10, 66, 170, 43));
        SetOptionMenu[i]->setFont(platform::WindowFont(kMapo, 9));
        SetOptionMenu[i]->setWordWrap(true);
        menu::SetColour(SetOptionMenu[i], QColor(0x40, 0x40, 0x40));
        SetNum_Sub[i] = menu::MakeHotSpot(f, menu::Indexed("SetNum_Sub", i), QRect(11, 99, 32, 30));
        SetNum_Sub[i]->setText(QStringLiteral("-"));
        SetNum[i] = menu::MakeLabel(f, menu::Indexed("SetNum", i), QRect(43, 100, 101, 28), Qt::AlignCenter);
        SetNum[i]->setFont(platform::WindowFont(kMapo, 12));
        SetNum_Add[i] = menu::MakeHotSpot(f, menu::Indexed("SetNum_Add", i), QRect(146, 99, 32, 30));
        SetNum_Add[i]->setText(QStringLiteral("+"));
        for (QLabel* b : {static_cast<QLabel*>(SetNum_Sub[i]), static_cast<QLabel*>(SetNum_Add[i])}) {
            b->setFont(platform::WindowFont(kMapo, 14));
            // A label does not fill its background by default; without this the Window colour set
            // here and on press and release would not show.
            b->setAutoFillBackground(true);
            menu::SetColour(b, QColor(0xCE, 0xCE, 0xCE), QPalette::Window);
            // The filter supplies press, release and double click, which recolour the button or
            // count as another step.
            b->installEventFilter(this);
        }
        Set_Delete[i] = menu::MakeHotSpot(f, menu::Indexed("Set_Delete", i), QRect(149, 0, 40, 36));
        Set_Delete[i]->setText(QStringLiteral("✕"));
        SetSerial[i] = menu::MakeLabel(f, menu::Indexed("SetSerial", i), QRect(0, 2, 20, 19), Qt::AlignCenter);
        connect(SetNum_Sub[i], &platform::ClickLabel::clicked, this, [this, i] { SetNum_Sub_Click(i); });
        connect(SetNum_Add[i], &platform::ClickLabel::clicked, this, [this, i] { SetNum_Add_Click(i); });
        connect(Set_Delete[i], &platform::ClickLabel::clicked, this, [this, i] { Set_Delete_Click(i); });
        f->hide();
        SetNum_Frame[i] = f;
    }

    // The index is the command number CmdLabel_Click switches on: 0 and 1 page the categories, 2
    // and 3 the tiles, 4 and 5 scroll the order, 6 cancels, 7 confirms.
    const QRect cmd[8] = {{90, 0, 54, 94},    {960, 0, 64, 94},   {735, 141, 60, 136}, {735, 581, 60, 136},
                          {800, 575, 111, 46}, {913, 575, 111, 46}, {0, 0, 86, 94},     {830, 700, 161, 54}};
    for (int i = 0; i < 8; ++i) {
        CmdLabel[i] = menu::MakeHotSpot(w, menu::Indexed("CmdLabel", i), cmd[i]);
        menu::SetColour(CmdLabel[i], i == 7 ? QColor(Qt::black) : QColor(Qt::white));
        CmdLabel[i]->installEventFilter(this);
        connect(CmdLabel[i], &platform::ClickLabel::clicked, this, [this, i] { CmdLabel_Click(i); });
    }
    CmdLabel[7]->setText(QStringLiteral("선택완료"));
    CmdLabel[7]->setFont(platform::WindowFont(kYeogi, 27.75, true));
    if (back.isNull()) {
        // Without the shop's artwork the hot spots carry their own words on a plain face.
        const char* const words[7] = {"◀", "▶", "▲", "▼", "▲", "▼", "취소"};
        for (int i = 0; i < 7; ++i) {
            CmdLabel[i]->setText(QString::fromUtf8(words[i]));
            CmdLabel[i]->setFont(platform::WindowFont(kMapo, i == 6 ? 18 : 16, true));
            // The tile-page arrows stand beside the tiles and reach down to the countdown: no face.
            if (i == 2 || i == 3) menu::SetColour(CmdLabel[i], QColor(150, 150, 150));
            else menu::SetBackground(CmdLabel[i], {}, i == 6 ? QColor(120, 120, 120) : QColor(170, 170, 170));
        }
    }

    주문수 = menu::MakeLabel(w, QStringLiteral("주문수"), QRect(837, 641, 45, 31), Qt::AlignCenter);
    주문금액 = menu::MakeLabel(w, QStringLiteral("주문금액"), QRect(880, 641, 140, 31), Qt::AlignRight | Qt::AlignVCenter);
    for (QLabel* l : {주문수, 주문금액}) {
        l->setFont(platform::WindowFont(kYeogi, 20.25, true));
        menu::SetColour(l, QColor(0xE3, 0x36, 0x2E));
    }
    ssp타이머 = menu::MakeLabel(w, QStringLiteral("ssp타이머"), QRect(730, 697, 75, 45), Qt::AlignCenter);
    ssp타이머->setFont(platform::WindowFont(kMapo, 21.75));
    menu::SetColour(ssp타이머, QColor(0, 0xC0, 0));
    ssp타이머->setText(QStringLiteral("30초"));

    picShadow = menu::MakeLabel(w, QStringLiteral("picShadow"), QRect(0, 0, 1024, 768));
    // Everything but a rounded hole over the order column is dimmed.
    QPainterPath hole;
    hole.addRoundedRect(QRectF(800, 95, 225, 585), 10, 10);
    // The hole (x 800 to 1025, y 95 to 680) lies wholly inside the outer rectangle, so the
    // exclusive-or leaves the outer rectangle minus the hole.
    picShadow->setMask(QRegion(0, 0, 1025, 769).xored(QRegion(hole.toFillPolygon().toPolygon())));
    picShadow->hide();
}

// The widgets are gone when this runs, so no pointer may survive: the handlers test for null to
// see whether there is a window. The timer stops with them, while the order, category and page
// stay in the form.
void frmMenuSelectMain::controlsDestroyed()
{
    대분류 = {};
    CmdLabel = {};
    picMenu = {};
    메뉴사진 = {};
    메뉴이름 = {};
    가격 = {};
    img페이지 = 페이지 = nullptr;
    picBack = picList = nullptr;
    SetNum_Frame = {};
    SetMenuName = SetPrice = SetOptionMenu = SetNum = SetSerial = {};
    SetNum_Sub = SetNum_Add = Set_Delete = {};
    주문수 = 주문금액 = ssp타이머 = picShadow = nullptr;
    Timer3.stop();
}

// Puts the picker over the main form if that is loaded, otherwise at the screen origin.
void frmMenuSelectMain::Form_Load()
{
    ++m_loads;
    QPoint at(0, 0);
    if (platform::Form* board = platform::Forms::find(QStringLiteral("frmMain")); board && board->isLoaded())
        at = board->position();
    window()->move(at);
}

// Runs on each activation but loads only on the first after the opener has set m_FirstActivated;
// later ones, such as the return from a popup, just log and leave. The seven steps run one by one
// under the ErrorScope, so the order is still drawn when a load fails.
void frmMenuSelectMain::Form_Activate()
{
    if (!m_FirstActivated) {
        lib_misc::WriteLog(QStringLiteral("  [MenuSelectMain→Form_Activate] Quit"));
        return;
    }
    lib_misc::WriteLog(QStringLiteral("  [MenuSelectMain→Form_Activate] Enter"));
    // Each step that fails is passed over; the picker opens with what did load.
    ErrorScope eh(formName(), QStringLiteral("Form_Activate"), [](const QString&) {});
    // Cleared before the loading, so that another activation arriving meanwhile does not start it
    // again.
    m_FirstActivated = false;
    // Keeps clicks out while the tables are being replaced. It also makes isEnabled() false for
    // the command labels, so CmdLabel_Click ignores even a close of the window until loading ends.
    window()->setEnabled(false);
    // The catalogue is the three loads together: one without an answer leaves no menu at all for
    // this opening (tiles of an earlier opening would stand over a table that no longer has them).
    bool categories = false, items = false;
    eh.on(1, [&] { categories = lib_MenuAdd::Read_대분류_전체(); });
    eh.on(2, [&] { items = lib_MenuAdd::Read_메뉴(QStringLiteral("전체")); });
    lib_misc::Exchange tiles;
    eh.on(3, [&] {
        const QString label = QStringLiteral("menuloading3()");
        const QString url = StartUp::g_BaseUrl + QStringLiteral("/shop/menuloading3.php");
        const QString body = RequestEnvelope({{QStringLiteral("checktypes"), m_Caller}});
        const QString channel = QStringLiteral("_WinHttp");
        // Logged before the exchange, so a request that fails or hangs still leaves its line.
        lib_misc::WriteLog(RequestLogLine(label, url, body, true), channel);
        tiles = lib_misc::ExchangeWinHttp(url, body);
        lib_misc::WriteLog(ReplyLogLine(label, tiles), channel);
    });
    // One failed load is enough: with categories and items read but no tile answer, the whole
    // catalogue is dropped.
    const bool answered = categories && items && tiles.answer;
    if (answered) eh.on(4, [&] { Parsing(*tiles.answer); });
    else menu::ForgetCatalogue();
    // value(0) gives an empty name when there are no categories, where plain indexing would be out
    // of range.
    eh.on(5, [&] { m_대분류 = StartUp::g_MainMenuNames.value(0); });
    eh.on(6, [&] {
        Show_MainMenu(m_대분류, 0);
        m_MenuPage = 0;
        Show_Menu(m_대분류, 0);
    });
    eh.on(7, [&] {
        // Every opening shows the order from its first line, however far the last one scrolled.
        if (picList) picList->move(0, 0);
        Draw_Order();
    });
    if (ssp타이머) ssp타이머->setText(QStringLiteral("30초"));
    // The window is looked up again because it may have been closed during the steps above.
    if (window()) window()->setEnabled(true);
    // Said once per opening, before the countdown starts: the order's lines stay as they came and
    // can still be changed, confirmed or cancelled.
    if (!answered) criticalBox(QStringLiteral("메뉴를 불러오지 못했습니다. 재시도해주세요."));
    // The picker may have been closed by now, for instance while the message box was open. A timer
    // started on a hidden picker would later run out and set g_OrderChanged to false behind the
    // opener's back.
    if (!isLoaded() || !isVisible()) return;
    // The deadline left from an earlier opening may be long past, and the first tick would then
    // close the picker at once.
    restartDeadline();
    Timer3.start();
}

bool frmMenuSelectMain::Parsing(const QString& reply) { return menu::StoreMenuTiles(reply); }

// Fills the five buttons with the page CategoryPageOf picks for the category and direction (-1
// back, 0 stay, 1 forward). It does not change m_대분류; that is left to the caller. Slots past the
// last caption become empty, and 대분류_Click ignores those.
void frmMenuSelectMain::Show_MainMenu(const QString& category, int direction)
{
    const menu::CategoryPage page = menu::CategoryPageOf(StartUp::g_MainMenuNames, category, direction);
    for (int i = 0; i < 5; ++i) {
        if (!대분류[i]) continue;
        대분류[i]->setCaption(page.captions.value(i));
        const bool marked = i == page.marked;
        대분류[i]->setForeColor(marked ? QColor(Qt::black) : QColor(Qt::white));
        대분류[i]->setPicture(imgList.image(marked ? 2 : 1));
    }
}

void frmMenuSelectMain::showTilePicture(int k, const QString& number)
{
    menu::ShowMenuPicture(메뉴사진[k], number, imgList.image(3));
}

// Shows a page of the category's tiles, counted from m_MenuPage by pageDelta. Callers that change
// the category set m_MenuPage to 0 first, or the old category's page would be the starting point.
// The test of 페이지 stands for all controls, as they are created and cleared together.
void frmMenuSelectMain::Show_Menu(const QString& category, int pageDelta)
{
    if (!페이지) return;
    페이지->clear();
    for (int k = 0; k < 20; ++k) {
        // Emptied before anything is filled: picMenu_Click takes an empty number as a tile without
        // a menu, so no old number can be ordered from a reused tile.
        picMenuTag[k].clear();
        메뉴이름Tag[k].clear();
        가격Tag[k].clear();
        메뉴이름[k]->setCaption(QString());
        가격[k]->setCaption(QString());
    }
    const QList<QStringList>& tiles = StartUp::g_MenuTileTable;
    const menu::TilePage page = menu::TilePageOf(tiles, category, m_MenuPage, pageDelta);
    if (!page.found) {
        // A category without tiles shows none.
        for (auto* t : picMenu) t->hide();
        img페이지->hide();
        return;
    }
    m_MenuPage = page.page;
    페이지->setText(page.pageText);
    // A negative dotY means that this page has no dot.
    if (page.dotY >= 0) {
        img페이지->move(754, page.dotY);
        img페이지->show();
    } else {
        img페이지->hide();
    }
    int k = 0;
    // first and last are both inclusive, and k guards the twenty controls. With first 20 and last
    // 26, tiles 0 to 6 are filled and the loop below hides 7 to 19.
    for (int r = page.first; r <= page.last && k < 20; ++r, ++k) {
        const QStringList& row = tiles[r];
        picMenuTag[k] = row.value(menu::tileMenuNumber);
        메뉴이름Tag[k] = row.value(menu::tileValue1);
        메뉴이름[k]->setCaption(row.value(menu::tileName));
        가격[k]->setCaption(menu::TilePriceText(row.value(menu::tilePrice)));
        // The number of option groups decides in picMenu_Click which popup opens.
        가격Tag[k] = row.value(menu::tileGroupCount);
        showTilePicture(k, picMenuTag[k]);
        picMenu[k]->show();
    }
    for (; k < 20; ++k) picMenu[k]->hide();
}

void frmMenuSelectMain::restartDeadline() { m_IdleDeadline = platform::Tick() + kIdleMs; }

// Sets no result itself: callers write g_OrderChanged first, because the opener may go on as soon
// as the picker is hidden. The timer stops first so that no tick can cancel after a confirm.
void frmMenuSelectMain::hidePicker()
{
    Timer3.stop();
    Hide();
    platform::Delay(0);
}

void frmMenuSelectMain::Timer3_Timer()
{
    const std::int64_t remaining = m_IdleDeadline - platform::Tick();
    if (remaining < 0) {
        // Under its own message box the picker waits for the box to close.
        if (m_boxes > 0) return;
        // Running out of time is a cancel: g_SelectedOrder is not written and the edited lines are
        // not handed over.
        StartUp::g_OrderChanged = false;
        hidePicker();
        return;
    }
    // Rounded so that the last second reads 1, not 0: 29500 ms left gives 30, 999 ms gives 1.
    const QString text = QString::number(remaining / 1000 + 1) + QStringLiteral("초");
    if (ssp타이머 && ssp타이머->text() != text) ssp타이머->setText(text);
}

// Turns raw mouse events on the command and quantity labels into handler calls. Qt reports the
// second press of a quick pair as a double click instead of a press, so fast tapping on + or -
// needs this path to count.
bool frmMenuSelectMain::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonDblClick) {
        for (int i = 0; i < 8; ++i)
            if (watched == CmdLabel[i]) {
                CmdLabel_DblClick(i);
                // Swallowed for all eight labels, although CmdLabel_DblClick acts on 0 to 5 alone.
                return true;
            }
        for (int i = 0; i < 20; ++i) {
            if (watched == SetNum_Sub[i]) {
                SetNum_Sub_DblClick(i);
                return true;
            }
            if (watched == SetNum_Add[i]) {
                SetNum_Add_DblClick(i);
                return true;
            }
        }
    }
    // Press and release only change the colour here and then pass on, so the label can still make
    // its click from them.
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease) {
        const bool down = event->type() == QEvent::MouseButtonPress;
        for (int i = 0; i < 20; ++i) {
            if (watched == SetNum_Sub[i]) down ? SetNum_Sub_MouseDown(i) : SetNum_Sub_MouseUp(i);
            else if (watched == SetNum_Add[i]) down ? SetNum_Add_MouseDown(i) : SetNum_Add_MouseUp(i);
        }
    }
    return platform::Form::eventFilter(watched, event);
}
