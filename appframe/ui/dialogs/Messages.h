#pragma once

#include "appframe/ui/dialogs/Wording.h"

class QWidget;

namespace appframe {

// How a message box looks, by its style number. Plain and YesNo show no icon, the others the icon that their name
// says; YesNo and Question ask for Yes or No, the others offer OK.
enum class MessageStyle { Plain = 0, YesNo = 4, Stop = 16, Question = 36, Warning = 48, Information = 64 };

enum class MessageAnswer { Ok, Yes, No };

// Shows a modal message above the active window. Closing a question without an answer counts as No.
MessageAnswer Opra_MessageBox(const Wording& text, const Wording& caption, MessageStyle style);

// Asks a question in the style YesNo or Question; true for Yes.
bool Confirm(const Wording& question, const Wording& caption, MessageStyle style = MessageStyle::Question);

// Reports faulty input.
void Opra_Error(const Wording& message);

// Reports faulty input, then gives the field the focus with its whole text selected. Returns false, so that a check
// can end in `return Refuse(*field, text::Reason);`.
bool Refuse(QWidget& field, const Wording& message);

}  // namespace appframe
