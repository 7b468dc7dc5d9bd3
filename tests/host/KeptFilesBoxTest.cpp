// The IDE's message boxes on the screens of older laptops (this test runs at 800x600 and at 1024x768): each
// opens within the screen with its OK button, its first sentence in view, a list as tall as its lines or the
// screen let it be, and every line of a list can be brought whole into view, as can every line of a
// scrolling text beside its scroll bar.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextEdit>

#include <fstream>
#include <functional>

#include "host/IdeSession.h"
#include "platform/ide/ProjectFiles.h"
#include "tests/host/QtTestApplication.h"
#include "tests/platform/dao/TestFiles.h"
#include "tests/support/DialogPictures.h"

namespace {

// The lines of the box that cannot be brought whole into view: a listed line wider than its list scrolls,
// a line of a scrolling text wider than the area beside the scroll bar.
std::vector<std::string> CutLines(const QDialog& box) {
    std::vector<std::string> cut;
    if (const auto* list = box.findChild<QTextEdit*>("ListedLines")) {
        const int room = list->viewport()->width() + list->horizontalScrollBar()->maximum() -
                         static_cast<int>(list->document()->documentMargin());
        for (const QString& line : list->toPlainText().split('\n')) {
            if (list->fontMetrics().horizontalAdvance(line) > room)
                cut.push_back(line.toStdString());
        }
    }
    if (const auto* scrolled = box.findChild<QScrollArea*>("ScrolledText")) {
        const auto* text = qobject_cast<QLabel*>(scrolled->widget());
        const int room = scrolled->viewport()->width() - text->contentsMargins().left() - text->margin();
        for (const QString& line : text->text().split('\n')) {
            if (text->fontMetrics().horizontalAdvance(line) > room)
                cut.push_back(line.toStdString());
        }
    }
    return cut;
}

// Whether the start of the box's text, up to its first full stop, shows without scrolling.
bool FirstSentenceInView(const QDialog& box) {
    const auto* text = box.findChild<QLabel*>("qt_msgbox_label");
    const QString sentence = text->text().left(text->text().indexOf('.') + 1);
    const QRect area = text->contentsRect();
    const QRect shown = text->fontMetrics().boundingRect(area, Qt::TextWordWrap, sentence);
    return !sentence.isEmpty() && (QRegion(shown) - text->visibleRegion()).isEmpty();
}

TEST(MessageBoxes, FitSmallScreens) {
    const dao_test::TestFolder root;
    // Each kept file's path, <folder>/Pnn/Class1.cls, is 90 characters long.
    const std::filesystem::path folder =
        root / std::string(90 - 1 - (root / "P10" / "Class1.cls").string().size(), 'g');
    ASSERT_EQ((folder / "P10" / "Class1.cls").string().size(), 90U);
    vbide::VBE written;
    for (int i = 10; i < 60; ++i)
        written.VBProjects().Add(vbide::vbext_pt_ActiveXDll)->SetName("P" + std::to_string(i));
    vbide::SaveProjectGroup(written, folder / "Shop.vbg");
    host::IdeSession session(folder / "vbaddin.ini");
    ASSERT_TRUE(session.Document().OpenGroup(folder / "Shop.vbg"));
    for (const auto& project : session.VBE().VBProjects()) {  // changed on both sides: kept beside
        project->VBComponents().Item(1)->CodeModule()->InsertLines(1, "' IDE");
        std::ofstream(folder / project->Name() / "Class1.cls", std::ios::app) << "' outside\r\n";
    }
    std::string shortLines = "Each order line below waits for its shipment.";
    for (int i = 1; i <= 150; ++i)
        shortLines += "\nOrder " + std::to_string(i) + ": four boxes of tea, two of coffee, one of sugar";

    const struct {
        const char* picture;
        std::function<void()> show;
        int listed;  // lines in a list under the text
    } cases[] = {
        {"ostrel-kept-fifty-files", [&] { session.Document().Save(); }, 50},
        {"ostrel-long-message", [&] { ui::MsgBox(shortLines, ui::vbOKOnly, "ostrel"); }, 0},
    };
    ui::QtInteraction qt;
    ui::ScopedInteraction useIt(qt);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.picture);
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        const std::string size = std::to_string(screen.width()) + "x" + std::to_string(screen.height());
        testing_support::DriveModal("ostrel", c.picture + ("-" + size), c.show, [&](QDialog& box) {
            EXPECT_TRUE(screen.contains(box.frameGeometry()));
            const auto* ok = qobject_cast<QMessageBox*>(&box)->button(QMessageBox::Ok);
            EXPECT_TRUE(screen.contains(QRect(ok->mapToGlobal(QPoint()), ok->size())));
            EXPECT_TRUE(FirstSentenceInView(box));
            EXPECT_EQ(CutLines(box).size(), 0U);
            const auto* list = box.findChild<QTextEdit*>("ListedLines");
            EXPECT_EQ(list ? list->toPlainText().count(".unsaved") : 0, c.listed);
            if (list) {  // every line in view, or as many as a box as tall as the screen holds
                EXPECT_TRUE(list->verticalScrollBar()->maximum() == 0 ||
                            box.frameGeometry().height() == screen.height());
            }
            EXPECT_EQ(box.minimumSize() != box.maximumSize(), c.listed > 0);  // a list can be made larger
            testing_support::Press(box, QDialogButtonBox::Ok);
        });
    }
}

}  // namespace
