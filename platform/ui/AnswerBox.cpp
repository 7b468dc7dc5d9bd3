#include "platform/ui/AnswerBox.h"

#include <QCloseEvent>
#include <QFontMetricsF>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextEdit>

#include <algorithm>
#include <cmath>

#include "platform/ui/WindowFit.h"

namespace ui {
namespace {

// How many listed lines a box that the person makes smaller still shows.
constexpr int kFewestListedLines = 3;

// The width and height `list` needs to show `lines` whole, its cursor after them and a scroll bar beside.
QSize ListedSize(const QTextEdit& list, const QStringList& lines) {
    const QFontMetricsF metrics(list.font());
    int widest = 0;
    for (const QString& line : lines)
        widest = std::max(widest, static_cast<int>(std::ceil(metrics.horizontalAdvance(line))));
    const int margins = 2 * (list.frameWidth() + static_cast<int>(list.document()->documentMargin()));
    return {widest + list.cursorWidth() + margins + list.verticalScrollBar()->sizeHint().width(),
            static_cast<int>(lines.size()) * list.fontMetrics().lineSpacing() + margins};
}

}  // namespace

AnswerBox::AnswerBox(Icon icon, const QString& title, const QString& text, bool mustAnswer,
                     QStringList listed)
    : QMessageBox(icon, title, text), mMustAnswer(mustAnswer), mListed(std::move(listed)) {}

bool AnswerBox::event(QEvent* event) {
    // QMessageBox fixes its size again on every layout change: a box with a list keeps the size it is given.
    if (!mListed.isEmpty() && event->type() == QEvent::LayoutRequest)
        return QDialog::event(event);
    return QMessageBox::event(event);
}

void AnswerBox::showEvent(QShowEvent* event) {
    QMessageBox::showEvent(event);  // sized to the whole text
    if (!mListed.isEmpty()) {
        ShowListed();
    } else if (const int room = RoomOnScreen(*this).height(); height() > room) {
        ScrollText(room);
    }
    KeepOnScreen(*this);
}

void AnswerBox::keyPressEvent(QKeyEvent* event) {
    if (!mMustAnswer || !event->matches(QKeySequence::Cancel))
        QMessageBox::keyPressEvent(event);
}

void AnswerBox::closeEvent(QCloseEvent* event) {
    if (mMustAnswer)
        event->ignore();
    else
        QMessageBox::closeEvent(event);
}

void AnswerBox::ScrollText(int height) {
    auto* text = findChild<QLabel*>("qt_msgbox_label");
    auto* grid = qobject_cast<QGridLayout*>(layout());
    if (text == nullptr || grid == nullptr)
        return;
    auto* scroll = new QScrollArea;
    scroll->setObjectName("ScrolledText");
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    delete grid->replaceWidget(text, scroll);
    scroll->setWidget(text);
    scroll->show();  // shown with the box, which is showing already
    setFixedSize(width() + scroll->verticalScrollBar()->sizeHint().width(), height);
}

void AnswerBox::ShowListed() {
    auto* text = findChild<QLabel*>("qt_msgbox_label");
    auto* grid = qobject_cast<QGridLayout*>(layout());
    if (text == nullptr || grid == nullptr)
        return;
    int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
    grid->getItemPosition(grid->indexOf(text), &row, &column, &rowSpan, &columnSpan);
    const int textColumn = grid->cellRect(row, column).width();
    auto* list = new QTextEdit;
    list->setPlainText(mListed.join('\n'));
    list->setObjectName("ListedLines");
    list->setReadOnly(true);
    list->setLineWrapMode(QTextEdit::NoWrap);
    grid->addWidget(list, row + 1, column, 1, columnSpan);
    grid->setRowStretch(row + 1, 1);
    list->show();  // shown with the box, which is showing already

    const QSize listed = ListedSize(*list, mListed);
    const QSize room = RoomOnScreen(*this);
    const int rowHeight = list->fontMetrics().lineSpacing();
    setMinimumSize(width(), height() + kFewestListedLines * rowHeight);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    setSizeGripEnabled(true);
    // The list takes the width and height it needs beside and below the text, within the screen.
    resize(std::min(room.width(), width() + std::max(0, listed.width() - textColumn)),
           std::min(room.height(), height() + grid->verticalSpacing() + listed.height()));
}

}  // namespace ui
