#pragma once
// The waiting entry window against the fake shop: replies of its load, written as the server
// writes them, and a fixture that opens the window with the settings it reads.
#include "takeout_delivery/ServedDetail.h"
#include "waiting_reservation/frmWaitLoading.h"

namespace detailtest {

inline const QString kWaitLoad = QStringLiteral("/Admin/WaittingLoad.php");
inline const QString kWaitState = QStringLiteral("/Admin/waitstatechange.php");

// Every field of a waiting entry; a field given in `changes` replaces its default, one given with
// the value "-" is left out.
inline QString WaitingReply(const QString& YN, const std::vector<std::pair<QString, QString>>& changes = {},
                            const QString& menu = MenuLine("김치찌개", "2", "12000", Group("추가", {{"계란", "+500원"}})) +
                                                  MenuLine("공기밥", "1", "3500"))
{
    std::vector<std::pair<QString, QString>> f = {
        {"regdate", "2026-12-10 14:50"}, {"names", "한가람"}, {"phone", "010-3000-1234"},
        {"timeeffect", "17"},            {"YN", YN},          {"paytype", "카드"},
        {"SelectTable", "3번"},
        {"personcounts", "<persontype>1</persontype><sexmale>2</sexmale><sexfemale>3</sexfemale>"},
        {"CheckTable", "Y"},
    };
    return FieldsWith(std::move(f), changes) + menu;
}

class WaitingDetailTest : public ServedDetailTest {
protected:
    void SetUp() override
    {
        ServedDetailTest::SetUp();
        server.reply(kWaitLoad, WaitingReply("대기"));
        server.reply(kWaitState, "성공");
    }
    // The two settings the window reads at load; nullptr leaves a key out.
    void settings(const char* autoCancel, const char* tableYN = nullptr)
    {
        StartUp::g_Settings = std::make_shared<lib_config::ConfigFile>();
        QFile::remove(path("Quenal.cfg"));
        StartUp::g_Settings->LoadFile(path("Quenal.cfg"));
        if (autoCancel) StartUp::g_Settings->WriteValue("Set", "AutoCancelWait", QString::fromUtf8(autoCancel));
        if (tableYN) StartUp::g_Settings->WriteValue("Set", "WaittingTableYN", QString::fromUtf8(tableYN));
    }
    // The window of entry `number`, loaded and left open, with what the load sent forgotten.
    frmWaitLoading& window(int number = 31)
    {
        return openLoaded<frmWaitLoading>(number);
    }
    int loads() const { return server.count(kWaitLoad); }
};

} // namespace detailtest
