#pragma once

#include "appframe/ui/dialogs/Wording.h"

class QWidget;

namespace appframe {

enum class MessageStyle { Information, Warning, Stop, YesNo };

enum class MessageAnswer { Ok, Yes, No };

// Shows a modal message above the active window. Closing a question without an answer counts as No.
MessageAnswer Opra_MessageBox(const Wording& text, const Wording& caption, MessageStyle style);

// Asks a Yes/No question; true for Yes.
bool Confirm(const Wording& question, const Wording& caption);

// Reports faulty input.
void Opra_Error(const Wording& message);

// Reports faulty input, then gives the field the focus with its whole text selected. Returns false, so that a check
// can end in `return Refuse(*field, text::Reason);`.
bool Refuse(QWidget& field, const Wording& message);

}  // namespace appframe
