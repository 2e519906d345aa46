#include "takeout_delivery/DetailForm.h"
#include "core/ConfigFile.h"
#include "core/ErrorScope.h"
#include "core/Log.h"
#include "core/StartUp.h"
#include "core/WindowUtils.h"
#include "core/compat.h"
#include "core/lib_File.h"
#include "core/lib_INI.h"
#include "platform/ClickLabel.h"
#include "platform/Dialogs.h"
#include "platform/Fonts.h"
#include "platform/ListView.h"
#include "platform/Panel.h"
#include "platform/ProgramFolder.h"
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPainter>

namespace {

QString skinFile(const QString& name) { return platform::JoinPath(StartUp::g_SkinFolder, name); }

bool skinExists(const QString& name)
{
    return !StartUp::g_SkinFolder.isEmpty() && lib_File::FileExists(skinFile(name));
}

// The window's own plain backdrop when the skin folder holds no background picture: a light page,
// a title strip and the close mark the artwork carries at the top-right corner, under the close label.
QPixmap plainBackdrop(const QSize& size, int closeLabelX)
{
    QPixmap pm(size);
    pm.fill(QColor(243, 241, 236));
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.fillRect(QRect(0, 0, size.width(), 58), QColor(45, 36, 29));
    p.setPen(QPen(QColor(255, 255, 255), 3));
    const QPoint c(closeLabelX + 30, 27);
    p.drawLine(c + QPoint(-11, -11), c + QPoint(11, 11));
    p.drawLine(c + QPoint(-11, 11), c + QPoint(11, -11));
    return pm;
}

QString configFile() { return detail::ConfigFilePath(); }

QFont titleFont()
{
    QFont f = platform::WindowFont(QStringLiteral("여기어때 잘난체"), 24, true);
    return f;
}

} // namespace

QString detail::ConfigFilePath()
{
    if (StartUp::g_Settings && !StartUp::g_Settings->path().isEmpty()) return StartUp::g_Settings->path();
    return platform::JoinPath(platform::ProgramFolder(), QStringLiteral("Quenal.cfg"));
}

DetailForm::DetailForm(const QString& name, const detail::DetailTraits& traits) : Form(name), m_traits(traits) {}

void DetailForm::createControls(platform::FormWindow* w)
{
    w->resize(m_traits.size);
    createOwnControls(w);

    lblTitle = new QLabel(QStringLiteral("???"), w);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    lblTitle->setGeometry(13, 11, m_traits.titleWidth, 36);
    lblTitle->setFont(titleFont());
    lblTitle->setAttribute(Qt::WA_TranslucentBackground);

    lblTerminate = new platform::ClickLabel(w);
    lblTerminate->setObjectName(QStringLiteral("lblTerminate"));
    lblTerminate->setGeometry(m_traits.closeLabelX, 0, 60, 55);
    lblTerminate->setCursor(Qt::PointingHandCursor);
    QObject::connect(lblTerminate, &platform::ClickLabel::clicked, this, [this] {
        try { lblTerminate_Click(); } catch (...) {}
    });

    picWait = new platform::Panel(w);
    picWait->setObjectName(QStringLiteral("picWait"));
    picWait->resize(100, 100);
    picWait->setBackColor(QColor(255, 255, 255));
    picWait->setBorder(QColor(176, 176, 176), 1);
    imgWait = new QLabel(picWait);
    imgWait->setObjectName(QStringLiteral("imgWait"));
    imgWait->setGeometry(16, 16, 64, 64);
    imgWait->setAlignment(Qt::AlignCenter);
    imgWait->setScaledContents(true);
    picWait->hide();

    picShadow = new QLabel(w);
    picShadow->setObjectName(QStringLiteral("picShadow"));
    picShadow->setGeometry(QRect(QPoint(0, 0), m_traits.size));
    picShadow->hide();
}

void DetailForm::MakeMenuList(QWidget* parent, const QRect& geometry)
{
    B1 = new platform::Panel(parent);
    B1->setObjectName(QStringLiteral("B1"));
    B1->setBorder(QColor(176, 176, 176), 2);
    B1->setShapeOnly(true);
    L1 = new platform::ListView(parent);
    L1->setObjectName(QStringLiteral("L1"));
    L1->setGeometry(geometry);
}

void DetailForm::controlsDestroyed()
{
    ++m_generation;
    lblTitle = nullptr;
    lblTerminate = nullptr;
    picWait = nullptr;
    imgWait = nullptr;
    picShadow = nullptr;
    L1 = nullptr;
    B1 = nullptr;
    m_closeBoxes.clear();
    ownControlsDestroyed();
}

void DetailForm::Form_Unload() {}

void DetailForm::placeWindow()
{
    // The board and the entry window are found by their names, not by their classes: the windows
    // that sit over them may live below them.
    if (m_traits.centreOn.isEmpty()) {
        if (platform::Form* board = platform::Forms::find(QStringLiteral("frmMain")); board && board->isLoaded())
            window()->move(board->position());
        return;
    }
    if (platform::Form* under = platform::Forms::find(m_traits.centreOn); under && under->isLoaded()) {
        const QWidget* o = under->window();
        window()->move(o->x() + (o->width() - window()->width()) / 2, o->y() + (o->height() - window()->height()) / 2);
    }
}

void DetailForm::Form_Load()
{
    ErrorScope eh(formName(), QStringLiteral("Form_Load"));
    platform::FormWindow* w = window();
    eh.on(1, [&] {
        w->setFixedSize(m_traits.size);
        placeWindow();
    });
    eh.on(2, [&] {
        QPixmap skin;
        if (skinExists(m_traits.skin)) skin = QPixmap(skinFile(m_traits.skin));
        w->setSkin(skin.isNull() ? plainBackdrop(w->size(), m_traits.closeLabelX) : skin);
        // The plain backdrop's title strip is dark: the title reads in white on it.
        lblTitle->setStyleSheet(skin.isNull() ? QStringLiteral("color:#ffffff") : QString());
    });
    eh.on(3, [&] {
        if (!L1 || !B1) return;
        L1->setBorder(false);
        B1->setGeometry(L1->x() - 1, L1->y() - 1, L1->width() + 3, L1->height() + 3);
        B1->lower();
    });
    eh.on(4, [&] { Load_OwnPanels(); });
    eh.on(5, [&] {
        QPixmap wait;
        if (skinExists(QStringLiteral("0106.gif"))) wait = QPixmap(skinFile(QStringLiteral("0106.gif")));
        imgWait->setPixmap(wait.isNull() ? lib_misc::PlainWaitPicture() : wait);
        picWait->move((w->width() - picWait->width()) / 2, (w->height() - picWait->height()) / 2);
        picWait->hide();
    });
    eh.on(6, [&] {
        picShadow->setGeometry(0, 0, w->width(), w->height());
        picShadow->hide();
    });
    eh.on(7, [&] {
        if (L1) lib_ListView::SubclassListView(L1);
    });
    eh.on(8, [&] { readCloseSetting(); });
}

void DetailForm::readCloseSetting()
{
    const QString key = m_traits.closeKey;
    if (key.isEmpty()) return;
    if (m_traits.store == detail::CloseStore::SettingsObject) {
        int* copy = closeSettingCopy();
        if (copy) *copy = 0;
        QString stored = QStringLiteral("0");
        if (StartUp::g_Settings) stored = StartUp::g_Settings->ReadValue(QStringLiteral("Set"), key, QStringLiteral("0"));
        const std::optional<std::int32_t> v = compat::CLng(stored);
        if (!v) {
            showCloseSetting(0);
            throw RunError(13, QStringLiteral("Type mismatch"));
        }
        if (copy) *copy = *v;
        if (m_traits.rule == detail::CloseRule::AnyButZero && *v != 0) {
            // Any value but 0 closes: the box shows it ticked, and the file then holds the "1" a
            // click on the box would write (the other window of the same key tests for "1").
            if (copy) *copy = 1;
            showCloseSetting(1);
            if (stored != QStringLiteral("1") && StartUp::g_Settings)
                StartUp::g_Settings->WriteValue(QStringLiteral("Set"), key, 1);
            return;
        }
        showCloseSetting(*v);
        return;
    }
    const QString file = configFile();
    QString stored = lib_INI::ReadINI(QStringLiteral("Set"), key, file);
    if (stored.isEmpty()) {
        stored = QStringLiteral("0");
        lib_INI::WriteINI(QStringLiteral("Set"), key, stored, file);
    }
    // Any value but "0" means close: both boxes ticked, and the file then holds the "1" that the
    // state changes test for.
    if (stored == QStringLiteral("0")) {
        showCloseSetting(0);
        return;
    }
    showCloseSetting(1);
    if (stored != QStringLiteral("1")) lib_INI::WriteINI(QStringLiteral("Set"), key, QStringLiteral("1"), file);
}

void DetailForm::showCloseSetting(int value)
{
    for (QCheckBox* b : m_closeBoxes)
        if (b) b->setChecked(value == 1);
}

QString DetailForm::storedCloseSetting() const
{
    if (m_traits.store == detail::CloseStore::SettingsObject)
        return StartUp::g_Settings ? StartUp::g_Settings->ReadValue(QStringLiteral("Set"), m_traits.closeKey, QString())
                                   : QString();
    const QString file = configFile();
    return lib_INI::ReadINI(QStringLiteral("Set"), m_traits.closeKey, file);
}

void DetailForm::SetCloseBoxes(std::vector<QCheckBox*> boxes)
{
    m_closeBoxes = std::move(boxes);
    for (size_t i = 0; i < m_closeBoxes.size(); ++i) {
        QObject::connect(m_closeBoxes[i], &QCheckBox::clicked, this, [this, i] {
            try { CloseBox_Click(int(i)); } catch (...) {}
        });
    }
}

void DetailForm::CloseBox_Click(int index)
{
    if (index < 0 || size_t(index) >= m_closeBoxes.size() || !m_closeBoxes[size_t(index)]) return;
    const int value = m_closeBoxes[size_t(index)]->isChecked() ? 1 : 0;
    if (int* copy = closeSettingCopy()) *copy = value;
    for (QCheckBox* b : m_closeBoxes)
        if (b && b->isChecked() != (value == 1)) b->setChecked(value == 1);
    // A lost setting would close or keep windows against the staff's choice: a failed save is
    // logged.
    ErrorScope eh(formName(), QStringLiteral("Check_Click"));
    eh.on(1, [&] {
        if (m_traits.store == detail::CloseStore::SettingsObject) {
            if (StartUp::g_Settings) StartUp::g_Settings->WriteValue(QStringLiteral("Set"), m_traits.closeKey, value);
        } else {
            const QString file = configFile();
            lib_INI::WriteINI(QStringLiteral("Set"), m_traits.closeKey, QString::number(value), file);
        }
    });
}

bool DetailForm::CloseAfterChange()
{
    switch (m_traits.rule) {
    case detail::CloseRule::WholeOne: {
        const int* copy = closeSettingCopy();
        return copy && *copy == 1;
    }
    case detail::CloseRule::AnyButZero: {
        const int* copy = closeSettingCopy();
        return copy && *copy != 0;
    }
    case detail::CloseRule::TextOne:
        return storedCloseSetting() == QStringLiteral("1");
    }
    return false;
}

void DetailForm::Form_Activate()
{
    Alive alive(*this);
    QCoreApplication::processEvents();
    if (!alive) return;
    if (window()) window()->update();
    const QString prefix = QStringLiteral("  [") + formName() + QStringLiteral("→") + QStringLiteral("Form_Activate");
    if (!m_FirstActivated) {
        lib_misc::WriteLog(prefix + QStringLiteral("] Quit"));
        return;
    }
    lib_misc::WriteLog(prefix + QStringLiteral("] Enter"));
    m_FirstActivated = false;
    Busy busy(*this);
    m_noAnswerSaid = false;
    ShowWait();
    try { LoadOrder(); } catch (...) {}
    if (alive) HideWait();
}

void DetailForm::ShowWait()
{
    if (!m_traits.waitPicture || !picWait) return;
    Alive alive(*this);
    picWait->raise();
    picWait->show();
    QCoreApplication::processEvents();
    (void)alive;
}

void DetailForm::HideWait()
{
    if (picWait) picWait->hide();
}

void DetailForm::lblTerminate_Click() { Unload(); }

QString DetailForm::Post(const QString& logName, const QString& path, const Params& params)
{
    return PostLogged(logName, path, params);
}

std::optional<QString> DetailForm::ServerOperation(const QString& logName, const QString& path, const Params& params)
{
    Alive alive(*this);
    ShowWait();
    if (!alive) return std::nullopt;
    // A log name that carries its own parentheses ("Command6(1)") is written as it is.
    const QString name = logName.endsWith(QLatin1Char(')')) ? logName : logName + QStringLiteral("()");
    const QString reply = Post(name, path, params);
    if (!alive) return std::nullopt;
    return reply;
}

QString DetailForm::LoadRequest(const QString& logName, const QString& path, const QString& numberParameter)
{
    return Post(logName, path, {{numberParameter, QString::number(g_MemberID)}});
}

QString DetailForm::LoadReply(const QString& procedure, const QString& path, const QString& numberParameter, int step)
{
    QString reply;
    ErrorScope eh(formName(), procedure);
    eh.on(step, [&] { reply = LoadRequest(procedure + QStringLiteral("()"), path, numberParameter); });
    return reply;
}

bool DetailForm::StateChange(const QString& logName, const QString& path, const Params& params, After after,
                             bool dropWaitFirst, const QString& doneText)
{
    Alive alive(*this);
    const std::optional<QString> reply = ServerOperation(logName, path, params);
    if (!reply || !alive) return false;
    if (dropWaitFirst) HideWait();
    if (reply->isEmpty()) {
        // Nothing tells whether the change was made: the window stays and shows what the server
        // holds now.
        NoAnswer();
        if (!alive) return false;
        try { LoadOrder(); } catch (...) {}
        if (!alive) return false;
        HideWait();
        return true;
    }
    if (!doneText.isEmpty()) {
        platform::MsgBox(doneText);
        if (!alive) return false;
    }
    bool open = true;
    switch (after) {
    case After::CloseOrReload: open = CloseOrReload(); break;
    case After::Reload:
        try { LoadOrder(); } catch (...) {}
        open = bool(alive);
        break;
    case After::Nothing: break;
    }
    if (!open || !alive) return false;
    HideWait();
    return true;
}

bool DetailForm::CloseOrReload()
{
    Alive alive(*this);
    if (CloseAfterChange()) {
        Unload();
        return false;
    }
    try { LoadOrder(); } catch (...) {}
    return bool(alive);
}

void DetailForm::NoAnswer()
{
    if (m_noAnswerSaid) return;
    m_noAnswerSaid = true;
    platform::MsgBox(detail::NoAnswerText);
}

void DetailForm::Act(const QString& procedure, const std::function<void()>& action)
{
    if (m_busy > 0 || !isLoaded()) return;
    Busy busy(*this);
    m_noAnswerSaid = false;
    Guarded(formName(), procedure, action);
}

bool DetailForm::ShowShadow()
{
    Alive alive(*this);
    if (!picShadow) return false;
    picShadow->show();
    picShadow->raise();
    QCoreApplication::processEvents();
    if (!alive || !picShadow) return false;
    lib_Transparent::DimBackground(picShadow, 0);
    return bool(alive);
}

void DetailForm::HideShadow()
{
    if (picShadow) picShadow->hide();
}

void DetailForm::ShowOverShadow(platform::Form& child, const std::function<void()>& setup)
{
    Alive alive(*this);
    if (!ShowShadow()) return;
    if (setup) setup();
    platform::showModal(child);
    if (alive) HideShadow();
}
