#pragma once

#include "dialog/Windows.h"

namespace vqt {

enum class Answer { Ok = 1, Cancel = 2, Yes = 3, No = 4 };

/// What a notify box showed.
struct ShownBox {
    VQTString name;
    VQTDlgStyle style = 0;
    VQTUnicodeString title;
    VQTUnicodeString text;
    VQTString parentName;
};

/// Stands for the user: the answer to the next box that offers a choice and has no earlier answer waiting for it.
void QueueAnswer(Answer answer);

/// The boxes shown since the last call, oldest first.
std::vector<ShownBox> TakeShownBoxes();

} // namespace vqt

/// A box that tells the user something, or asks a question.
class VQTDlgNotify : public VQTDlgWindow {
    VQT_DECLARE_CLASS(VQTDlgNotify);

    static constexpr VQTDlgStyle Ok = 0x100000;
    static constexpr VQTDlgStyle OkCancel = 0x200000;
    static constexpr VQTDlgStyle YesNo = 0x800000;
    static constexpr VQTDlgStyle Information = 0x4000000;
    static constexpr VQTDlgStyle Warning = 0x8000000;
    static constexpr VQTDlgStyle Error = 0x10000000;

    using VQTDlgWindow::VQTDlgWindow;

    /// Shows the box until it is answered. A question that nobody answers is declined (`Cancel` or `No`).
    vqt::Answer DisplayBlocked(const VQTUnicodeString& text, const VQTUnicodeString& title);
};
