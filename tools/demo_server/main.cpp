// The demo shop server: serves the demo shop on 127.0.0.1 until interrupted.
//
//     demo_server [--port N] [--config FILE]
//
// --port 0 (the default) takes a free port. The chosen port is printed alone on the first line of
// the standard output. With --config, the [Server] Host of that configuration file is pointed at
// the server (the console reads its server there).
#include "DemoShop.h"
#include "core/lib_INI.h"
#include "platform/RunError.h"
#include <QCoreApplication>
#include <QString>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <pthread.h>

namespace {

int usage()
{
    std::fprintf(stderr, "usage: demo_server [--port N] [--config FILE]\n");
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    int port = 0;
    QString config;
    const QStringList args = app.arguments();
    for (int i = 1; i < args.size(); ++i) {
        if (args[i] == "--port" && i + 1 < args.size()) {
            bool ok = false;
            port = args[++i].toInt(&ok);
            if (!ok || port < 0 || port > 65535) return usage();
        } else if (args[i] == "--config" && i + 1 < args.size()) {
            config = args[++i];
        } else {
            return usage();
        }
    }

    // The server's threads inherit this mask, so the interrupt is taken here alone.
    sigset_t stop;
    sigemptyset(&stop);
    sigaddset(&stop, SIGINT);
    sigaddset(&stop, SIGTERM);
    sigaddset(&stop, SIGHUP);
    pthread_sigmask(SIG_BLOCK, &stop, nullptr);

    fakeshop::FakeShopServer server(port);
    if (!server.running()) {
        std::fprintf(stderr, "demo_server: cannot listen on 127.0.0.1:%d\n", port);
        return 1;
    }
    demo::InstallDemoShop(server);

    if (!config.isEmpty()) {
        try {
            lib_INI::WriteINI(QStringLiteral("Server"), QStringLiteral("Host"), server.host(), config);
        } catch (const platform::RunError& e) {
            std::fprintf(stderr, "demo_server: cannot write %s: %s\n", config.toUtf8().constData(),
                         e.description.toUtf8().constData());
            return 1;
        }
    }

    std::printf("%d\n", server.port());
    std::fflush(stdout);
    std::fprintf(stderr, "demo shop on %s (shop ID \"%s\", password \"%s\"); Ctrl+C ends it\n",
                 server.baseUrl().toUtf8().constData(), demo::kShopID.toUtf8().constData(),
                 demo::kPassword.toUtf8().constData());

    int sig = 0;
    sigwait(&stop, &sig);
    server.stop();
    return 0;
}
