#include "platform/Sound.h"
#include <QAudioDevice>
#include <QCoreApplication>
#include <QFileInfo>
#include <QMediaDevices>
#include <QPointer>
#include <QSoundEffect>
#include <QUrl>

namespace platform {
namespace {

std::function<void(const QString&)>& hook()
{
    static std::function<void(const QString&)> h;
    return h;
}

int& started()
{
    static int n = 0;
    return n;
}

// One effect for the whole run, owned by the application: a new start replaces the sound.
QSoundEffect* effect()
{
    static QPointer<QSoundEffect> e;
    if (!e && QCoreApplication::instance()) e = new QSoundEffect(QCoreApplication::instance());
    return e;
}

} // namespace

void PlaySoundAsync(const QString& path)
{
    try {
        if (path.isEmpty() || !QFileInfo(path).isFile()) return;
        if (hook()) {
            hook()(path);
            return;
        }
        if (QMediaDevices::defaultAudioOutput().isNull()) return;
        QSoundEffect* e = effect();
        if (!e) return;
        const QUrl url = QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath());
        e->stop();
        if (e->source() != url) e->setSource(url);
        // A file the effect cannot decode ends in its error state and stays silent.
        e->play();
        ++started();
    } catch (...) {
        // Sound is a courtesy: nothing about it may stop the caller.
    }
}

void SetPlaySoundHookForTest(std::function<void(const QString& path)> h) { hook() = std::move(h); }

int SoundsStartedForTest() { return started(); }

} // namespace platform
