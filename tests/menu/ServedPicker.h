#pragma once
// The menu picker opened directly against the loopback fake shop: a menu of two categories (식사 of
// 21 tiles, 음료 of 2), generated tile pictures (one of them broken) in the program folder's
// "menu_img", and the modal hook driving the picker and its item popups.
#include "MenuReplies.h"
#include "core/Log.h"
#include "core/StartUp.h"
#include "menu/frmMenuSelectMain.h"
#include "platform/Form.h"
#include "platform/Http.h"
#include "support/FakeShopServer.h"
#include "support/TestEnv.h"
#include <QDir>
#include <QFile>
#include <QImage>
#include <functional>
#include <memory>

namespace menutest {

inline const QString kTilePath = QStringLiteral("/shop/menuloading3.php");
inline const QString kMenuPath = QStringLiteral("/Admin/menuloading1.php");
inline const QString kCategoryPath = QStringLiteral("/Admin/categoryloading.php");

// A line of the order: name◈1◈quantity◈unit◈total.
inline QString Line(const QString& name, int quantity, int unit)
{
    return name + "◈1◈" + QString::number(quantity) + "◈" + QString::number(unit) + "◈" + QString::number(quantity * unit);
}
// n lines "줄1".. with quantity 1 and unit price 1000 + i.
inline QString Lines(int n)
{
    QStringList out;
    for (int i = 0; i < n; ++i) out << Line("줄" + QString::number(i + 1), 1, 1000 + i);
    return out.join("◈◈◈");
}

class PickerTest : public testenv::ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        StartUp::g_BaseUrl = server.baseUrl();
        StartUp::g_ShopID = QStringLiteral("demo");
        StartUp::g_Password = QStringLiteral("demo1234");
        StartUp::g_SkinFolder = path(QStringLiteral("skin"));
        StartUp::g_MenuImgFolder = path(QStringLiteral("menu_img"));
        QDir().mkpath(StartUp::g_MenuImgFolder);
        // Pictures for tiles 1 and 2; 3 is not a picture at all; the rest are missing.
        for (int n : {1, 2}) {
            QImage img(64, 32, QImage::Format_RGB32);
            img.fill(QColor(200, 40 * n, 0));
            img.save(StartUp::g_MenuImgFolder + "/" + QString::number(n) + ".png");
        }
        QFile broken(StartUp::g_MenuImgFolder + "/3.png");
        broken.open(QIODevice::WriteOnly);
        broken.write("\x89PNG\r\n\x1a\n not a picture");
        broken.close();
        // Long limits where the limit is not the subject.
        platform::HttpLimits l;
        l.resolveMs = l.connectMs = l.sendMs = l.receiveMs = l.waitMs = 30000;
        limits = std::make_unique<platform::ScopedHttpLimits>(l);
        serveMenu();
        platform::SetShowModalHandler([this](platform::Form& f) {
            if (f.formName() == "frmMenuSelectMain") {
                if (whileOpen) whileOpen(picker());
            } else {
                ++popups;
                lastPopup = f.formName();
                if (whilePopup) whilePopup(f);
            }
        });
    }
    void TearDown() override
    {
        limits.reset();
        ProgramTest::TearDown();
    }

    // 식사: 21 tiles numbered 1..21 (tile 1 at 12500, tile 2 with options); 음료: 2 tiles.
    void serveMenu()
    {
        QStringList meal = Entries("메뉴", 21);
        meal[0] = Entry("불고기", "12500", "1");
        QString menu;
        for (int i = 1; i <= 21; ++i)
            menu += Item(QString::number(i), "메뉴" + QString::number(i), "1000", "식사",
                         i == 2 ? QStringList{Group("Y", "N", "사이즈", "1", {{"대", "500"}})} : QStringList{});
        menu += Item("31", "콜라", "2000", "음료") + Item("32", "사이다", "2000", "음료");
        server.reply(kMenuPath, menu);
        server.reply(kCategoryPath, Category("1", "식사", "N") + Category("2", "음료", "N"));
        server.reply(kTilePath, TileReply({TileGroup("식사", meal), TileGroup("음료", Entries("음료", 2, 31))}));
    }

    frmMenuSelectMain& picker() { return platform::Forms::get<frmMenuSelectMain>(); }

    // Opens the picker as its openers do, running `during` while it is shown.
    void open(const QString& order, std::function<void(frmMenuSelectMain&)> during)
    {
        StartUp::g_SelectedOrder = order;
        whileOpen = std::move(during);
        auto& p = picker();
        p.m_FirstActivated = true;
        p.m_SELECTED = StartUp::g_SelectedOrder;
        platform::showModal(p);
    }
    // A popup that appends the line of the item it was opened for.
    void popupsAppend()
    {
        whilePopup = [this](platform::Form& f) {
            const QString srl = f.formName() == "frmMenuSelectSubA"
                                    ? static_cast<frmMenuSelectSubA&>(f).m_SRL
                                    : static_cast<frmMenuSelectSubB&>(f).m_SRL;
            auto& p = picker();
            p.m_SELECTED = menu::AppendLine(p.m_SELECTED, Line("메뉴" + srl, 1, 1000));
        };
    }
    // Message boxes are recorded, answered OK and run `during` while they are open: the clock
    // moves on under them, a timer ticks.
    void whileBoxOpen(std::function<void()> during)
    {
        platform::SetMsgBoxHandler([this, during](const platform::MsgBoxCall& c) {
            boxes.push_back(c);
            during();
            return int(platform::vbOK);
        });
    }
    QStringList mainLog() const { return testenv::LogEntries(log()); }
    QStringList httpLog() const { return testenv::LogEntries(log(QStringLiteral("_WinHttp"))); }

    fakeshop::FakeShopServer server;
    std::unique_ptr<platform::ScopedHttpLimits> limits;
    std::function<void(frmMenuSelectMain&)> whileOpen;
    std::function<void(platform::Form&)> whilePopup;
    int popups = 0;
    QString lastPopup;
    QImage cleanShot;
};

} // namespace menutest
