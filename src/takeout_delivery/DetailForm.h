#pragma once
// What the four order detail windows (takeout, delivery, waiting list, reservations) have in
// common when the board opens them: a 1024 x 768 window over the board, its skin, the title and
// close labels, the order number and the load of the order on the first activation after opening.
#include "core/Http.h"
#include "platform/Form.h"
#include <QString>

class QLabel;
namespace platform {
class ClickLabel;
}

class DetailForm : public platform::Form {
public:
    // titleWidth: lblTitle's width in pixels (the takeout and waiting windows have a short one).
    DetailForm(const QString& name, int titleWidth);

    // ---- set by the opener ----
    bool m_FirstActivated = false;   // load the order at the next activation, once
    int g_MemberID = 0;              // the order number; kept between openings

    // ---- controls ----
    QLabel* lblTitle = nullptr;
    platform::ClickLabel* lblTerminate = nullptr;

    // ---- event procedures ----
    void lblTerminate_Click();

    // The window's loader (Load_포장데이터 ...): asks the server for the order and shows it.
    virtual bool LoadOrder() = 0;

protected:
    // Posts the order number as the one parameter to the path, with the request line (main log)
    // and the reply line ("_XmlHttp") under the log name; returns the reply ("" for none).
    QString LoadRequest(const QString& logName, const QString& path, const QString& numberParameter);

    void createControls(platform::FormWindow* w) override;
    void controlsDestroyed() override;
    void Form_Load() override;
    void Form_Activate() override;

private:
    int m_titleWidth;
};
