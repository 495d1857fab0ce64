// A private home for a test or benchmark program that makes the game's windows: HOME and the
// configuration, data and runtime folders all point into a temporary folder, so nothing of the
// user's is read or written and Qt finds a runtime folder only its owner may enter. Made at the
// top of main, before the application object; the folder goes with it.
#pragma once

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace quadrolix::testsupport {

class PrivateHome {
public:
    PrivateHome() {
        qputenv("HOME", m_home.path().toUtf8());
        qputenv("XDG_CONFIG_HOME", (m_home.path() + QStringLiteral("/config")).toUtf8());
        qputenv("XDG_DATA_HOME", (m_home.path() + QStringLiteral("/data")).toUtf8());
        const QString run = m_home.path() + QStringLiteral("/run");
        QDir(m_home.path()).mkpath(QStringLiteral("run"));
        QFile::setPermissions(run, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                       QFileDevice::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", run.toUtf8());
    }
    QString path() const { return m_home.path(); }

private:
    QTemporaryDir m_home;
};

} // namespace quadrolix::testsupport
