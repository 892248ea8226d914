#pragma once

#include <QString>
#include <string>

#include "appframe/core/Texts.h"

namespace appframe {

// Words for the user: a numbered text, or a text given as it stands (UTF-8).
class Wording : public QString {
public:
    Wording() = default;
    Wording(TextId id) : Wording(LoadText(id)) {}
    Wording(const std::string& text) : QString(QString::fromStdString(text)) {}
    Wording(const char* text) : QString(text) {}
    Wording(const QString& text) : QString(text) {}
};

}  // namespace appframe
