#include "app/name_box_filter.h"

#include <QEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QObject>
#include <QWidget>

#include "core/transform/char_filter.h"

namespace {

bool HoldsInvalidChar(const QString& text) {
    for (const char32_t code : text.toUcs4())
        if (IsInvalidChar(code)) return true;
    return false;
}

QString WithoutInvalidChars(const QString& text) {
    QString kept;
    for (const char32_t code : text.toUcs4())
        if (!IsInvalidChar(code)) kept += QString::fromUcs4(&code, 1);
    return kept;
}

class NameBoxFilter : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
            case QEvent::KeyPress:
                // A typed character arrives as the text of its key; shortcuts carry control
                // codes, which pass.
                if (HoldsInvalidChar(static_cast<QKeyEvent*>(event)->text())) return true;
                break;
            case QEvent::InputMethod: {
                // Text composed through an input method is typed text as well.
                auto* input = static_cast<QInputMethodEvent*>(event);
                if (HoldsInvalidChar(input->commitString()))
                    input->setCommitString(WithoutInvalidChars(input->commitString()),
                                           input->replacementStart(), input->replacementLength());
                break;
            }
            default:
                break;
        }
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace

void InstallNameBoxFilter(QWidget* box) {
    box->installEventFilter(new NameBoxFilter(box));
}
