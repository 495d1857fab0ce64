// The step that keeps what a run leaves when the process ends without its normal shutdown.
#include "AbruptEnd.h"

#include <QString>

#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace quadrolix {

namespace {

std::function<void()> g_keep;

void atExit() {
    std::function<void()> keep = std::move(g_keep);
    g_keep = {};
    if (keep) keep();
}

void dropMessage(QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (type == QtFatalMsg) std::fprintf(stderr, "%s\n", qPrintable(text));
}

} // namespace

void onAbruptEnd(std::function<void()> keep) {
    static std::once_flag registered;
    std::call_once(registered, [] { std::atexit(atExit); });
    g_keep = std::move(keep);
}

void quietMessages() {
    qInstallMessageHandler(dropMessage);
}

} // namespace quadrolix
