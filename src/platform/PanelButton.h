#pragma once
// A flat panel used as a button: a caption of one or more lines (kept exactly as given, line breaks
// included), a back colour, a raised or flat bevel, and an enabled flag of its own. A disabled
// button draws its caption greyed, over its face picture too, so that it never invites a click that
// does nothing; it still reports clicks, which its owner checks, and gets no pressed look.
#include <QColor>
#include <QPixmap>
#include <QString>
#include <QWidget>

namespace platform {

class PanelButton : public QWidget {
    Q_OBJECT
public:
    enum class Bevel { Raised, Flat };

    explicit PanelButton(QWidget* parent = nullptr);

    const QString& caption() const { return m_caption; }
    void setCaption(const QString& caption);

    QColor backColor() const { return m_back; }
    void setBackColor(const QColor& c);
    QColor foreColor() const { return m_fore; }
    void setForeColor(const QColor& c);

    bool enabledFlag() const { return m_enabled; }
    // The caption's colour while the flag is off.
    static QColor disabledCaptionColour() { return QColor(150, 150, 150); }
    void setEnabledFlag(bool on);

    // A face picture drawn under the caption, stretched to the button in place of the bevel.
    const QPixmap& picture() const { return m_picture; }
    void setPicture(const QPixmap& pm);

    Bevel bevel() const { return m_bevel; }
    void setBevel(Bevel b);

signals:
    void mouseDown(Qt::MouseButton button);
    void mouseUp(Qt::MouseButton button);
    void clicked();

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;

private:
    QString m_caption;
    QColor m_back{231, 231, 231};
    QColor m_fore{0, 0, 0};
    bool m_enabled = true;
    bool m_down = false;
    Bevel m_bevel = Bevel::Raised;
    Bevel m_bevelBeforePress = Bevel::Raised;   // the face a release gives back
    QPixmap m_picture;
};

} // namespace platform
