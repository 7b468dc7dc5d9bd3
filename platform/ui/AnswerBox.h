#pragma once
// The Qt message box of the interaction: one that must be answered ignores Escape and its close button; a
// text taller than the screen scrolls, its buttons below it; lines it lists (files) are shown whole in a
// list that scrolls both ways under the text, and the box can then be resized.

#include <QMessageBox>
#include <QStringList>

class QEvent;
class QKeyEvent;
class QCloseEvent;
class QShowEvent;

namespace ui {

class AnswerBox : public QMessageBox {
  public:
    AnswerBox(Icon icon, const QString& title, const QString& text, bool mustAnswer, QStringList listed = {});

  protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    // The text in a scrolling area, the box `height` tall.
    void ScrollText(int height);
    // The listed lines under the text, the box as large as they need within the screen, and resizable.
    void ShowListed();

    bool mMustAnswer;
    QStringList mListed;
};

}  // namespace ui
