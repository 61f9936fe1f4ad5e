/*
 * An event filter that drops typed characters refused by a rule. It is parented to the box it
 * watches, so it is destroyed with the box. A key press whose text holds any refused character is
 * swallowed whole. An input-method commit is rewritten to keep only the allowed characters, with
 * its replacement range left as it was.
 */
#include "app/name_box_filter.h"

#include <QEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QObject>
#include <QWidget>
#include <utility>

#include "core/transform/char_filter.h"

namespace {

class NameBoxFilter : public QObject {
  public:
    NameBoxFilter(std::function<bool(char32_t)> refuses, QObject* parent)
        : QObject(parent), refuses_(std::move(refuses)) {}

  protected:
    // Returning true keeps the key from reaching the box. All other events fall through to the
    // default handling.
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
            case QEvent::KeyPress:
                // A typed character arrives as the text of its key; shortcuts carry control
                // codes, which pass.
                if (HoldsRefused(static_cast<QKeyEvent*>(event)->text())) return true;
                break;
            case QEvent::InputMethod: {
                // Text composed through an input method is typed text as well.
                auto* input = static_cast<QInputMethodEvent*>(event);
                if (HoldsRefused(input->commitString()))
                    input->setCommitString(WithoutRefused(input->commitString()),
                                           input->replacementStart(), input->replacementLength());
                break;
            }
            default:
                break;
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    bool HoldsRefused(const QString& text) const {
        // toUcs4 joins surrogate pairs, so a character outside the basic plane is tested as one
        // code point. An empty text holds nothing refused.
        for (const char32_t code : text.toUcs4())
            if (refuses_(code)) return true;
        return false;
    }

    QString WithoutRefused(const QString& text) const {
        QString kept;
        // The text is rebuilt one kept code point at a time, in order.
        for (const char32_t code : text.toUcs4())
            if (!refuses_(code)) kept += QString::fromUcs4(&code, 1);
        return kept;
    }

    std::function<bool(char32_t)> refuses_;
};

}  // namespace

void InstallNameBoxFilter(QWidget* box) {
    // The default rule is IsInvalidChar.
    InstallNameBoxFilter(box, IsInvalidChar);
}

void InstallNameBoxFilter(QWidget* box, std::function<bool(char32_t)> refuses) {
    box->installEventFilter(new NameBoxFilter(std::move(refuses), box));
}
