#pragma once
// Points the settings, runtime and data folders of the test program (and of
// the programs a test starts) at a temporary folder, so that no test reads or
// writes the user's real settings, locks or file associations.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcessEnvironment>
#include <QTemporaryDir>

namespace halvo::test {

// Makes "config", `runtime` (the owner's only, as a runtime folder must be)
// and "data" in `root`.
inline void makePrivateHome(const QString& root, const QString& runtime = QStringLiteral("runtime"))
{
    for (const QString& folder : {QStringLiteral("config"), runtime, QStringLiteral("data")})
        QDir(root).mkpath(folder);
    QFile::setPermissions(root + u'/' + runtime,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

// Makes the home folders in `root` and points XDG_CONFIG_HOME,
// XDG_RUNTIME_DIR and XDG_DATA_HOME at them.
inline void usePrivateHome(const QString& root)
{
    makePrivateHome(root);
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(root + QStringLiteral("/config")));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(root + QStringLiteral("/runtime")));
    qputenv("XDG_DATA_HOME", QFile::encodeName(root + QStringLiteral("/data")));
}

// The environment of a program started in a home of its own in `root` (made
// as makePrivateHome makes it, HOME included) on the offscreen platform.
inline QProcessEnvironment privateHomeEnvironment(const QString& root,
                                                  const QString& runtime = QStringLiteral("runtime"))
{
    makePrivateHome(root, runtime);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), root);
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), root + QStringLiteral("/config"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), root + u'/' + runtime);
    environment.insert(QStringLiteral("XDG_DATA_HOME"), root + QStringLiteral("/data"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return environment;
}

class PrivateHome : public ::testing::Environment {
public:
    void SetUp() override
    {
        ASSERT_TRUE(m_home.isValid());
        usePrivateHome(m_home.path());
    }
    QString path(const char* folder) const { return m_home.path() + u'/' + QLatin1String(folder); }

private:
    QTemporaryDir m_home;
};

}  // namespace halvo::test
