// A program that has begun to close takes no record: a second start while
// the question whether to save is open waits unanswered; the close cancelled,
// it hands its import over; the program gone, it takes its place and imports
// the file itself. The second start is the real program; this process is the
// first instance, wired to its window's close as the program is.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <memory>

#include "app/core/halvo_doc.h"
#include "app/core/node.h"
#include "app/ui/frame/main_frame.h"
#include "app/ui/frame/single_instance.h"
#include "tests/app/ui/frame/start/start_test_support.h"

namespace halvo::start_test {
namespace {

const QString kGoldenInput = QStringLiteral(HALVO_SOURCE_DIR "/tests/calc/run/data/golden/golden.dat");
constexpr int kWaitMs = 60000;

bool hasEnded(const QProcess& program) { return program.state() == QProcess::NotRunning; }

TEST(ClosingProgram, ASecondStartDuringTheSaveQuestionHandsOverOnCancelAndTakesThePlaceOnNo)
{
    for (const QMessageBox::StandardButton answer : {QMessageBox::Cancel, QMessageBox::No}) {
        SCOPED_TRACE(answer == QMessageBox::Cancel ? "Cancel" : "No");
        QTemporaryDir files;
        const QString input = files.path() + QStringLiteral("/F.dat");
        ASSERT_TRUE(QFile::copy(kGoldenInput, input));
        auto first = std::make_unique<ui::SingleInstance>(homeFolder("runtime"));
        ASSERT_EQ(first->tryLock(), ui::SingleInstance::LockResult::First);
        core::CHalvoDoc document;
        ui::CMainFrame frame(document);
        int handled = 0;
        ASSERT_TRUE(first->listen([&](const QByteArray& block) {
            ++handled;
            frame.OnCopyData(block);
        }));
        QObject::connect(&frame, &ui::CMainFrame::closingBegun, first.get(), &ui::SingleInstance::beginClosing);
        QObject::connect(&frame, &ui::CMainFrame::closingCancelled, first.get(),
                         &ui::SingleInstance::cancelClosing);
        frame.show();
        document.insertItem(std::make_shared<core::CNode>());

        // The question opens; the second start begins meanwhile. Once its
        // record waits (or it has ended), the question is answered.
        QProcess second;
        bool started = false;
        QString question;
        bool answered = false;
        QTimer answering;
        QObject::connect(&answering, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            if (!started) {
                started = true;
                QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
                environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
                second.setProcessEnvironment(environment);
                second.start(QStringLiteral(HALVO_PROGRAM), {QStringLiteral("-i"), input, QStringLiteral("-rf")});
                return;
            }
            if (answered || !(hasEnded(second) || first->recordsWaiting() == 1))
                return;
            question = box->text();
            answered = true;
            box->button(answer)->click();
        });
        answering.start(20);
        bool closed = false;
        QTimer::singleShot(0, &frame, [&] { closed = frame.close(); });
        ASSERT_TRUE(QTest::qWaitFor([&] { return answered && !QApplication::activeModalWidget(); },
                                    kWaitMs));
        answering.stop();
        EXPECT_EQ(question, QStringLiteral("Save changes for project?"));
        EXPECT_EQ(closed, answer == QMessageBox::No);

        if (answer == QMessageBox::Cancel) {
            EXPECT_TRUE(QTest::qWaitFor([&] { return hasEnded(second); }, kWaitMs));
            EXPECT_EQ(second.exitCode(), 0) << second.readAllStandardError().constData();
            EXPECT_TRUE(QTest::qWaitFor([&] { return handled == 1; }, kWaitMs));
            EXPECT_EQ(document.data()->size(), 8);
            EXPECT_FALSE(QFile::exists(input));
        } else {
            EXPECT_FALSE(hasEnded(second)) << "handed over to a program that ends";
            EXPECT_EQ(handled, 0);
            first.reset();  // the program ends
            EXPECT_TRUE(QTest::qWaitFor([&] { return !QFile::exists(input); }, kWaitMs))
                << "the second start imports its file itself";
            EXPECT_FALSE(hasEnded(second)) << second.readAllStandardError().constData();
            ui::SingleInstance probe(homeFolder("runtime"));
            EXPECT_EQ(probe.tryLock(), ui::SingleInstance::LockResult::AnotherRuns);
            EXPECT_EQ(handled, 0);
        }
        second.kill();
        second.waitForFinished();
    }
}

}  // namespace
}  // namespace halvo::start_test
