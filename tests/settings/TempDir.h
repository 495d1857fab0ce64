// A private temporary folder per test, so tests never see the user's real settings file.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

class TempFolder : public ::testing::Test {
protected:
    QTemporaryDir m_dir;
    QString path(const QString& name = QStringLiteral("Quadrolix_x.mrk")) const {
        return m_dir.filePath(name);
    }
    static void writeRaw(const QString& file, const QByteArray& bytes) {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(f.write(bytes), bytes.size());
    }
    // As std::string, so that a failed comparison prints the text.
    static std::string readRaw(const QString& file) {
        QFile f(file);
        if (!f.open(QIODevice::ReadOnly)) return {};
        return f.readAll().toStdString();
    }
};
