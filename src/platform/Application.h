#pragma once
// The console's application object: Qt's, with every event's delivery wrapped so the press rule
// (FormPresses.h) knows which press or key is being handled when a request goes out or a window
// closes. The program and every test program make this one.
#include <QApplication>

namespace platform {

class Application : public QApplication {
public:
    Application(int& argc, char** argv) : QApplication(argc, argv) {}
    bool notify(QObject* receiver, QEvent* e) override;
};

} // namespace platform
