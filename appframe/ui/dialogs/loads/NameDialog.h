#pragma once

#include <functional>
#include <string>

#include "appframe/ui/dialogs/ZDlgBase.h"

namespace appframe {

// Why a new name cannot be given, as a message to the user; empty when it can.
using NameCheck = std::function<std::string(const std::string& name)>;

// Asks for a name, in a field named "name". One that is left unchanged is not checked.
class NameDialog : public ZDlgBase {
    Q_OBJECT

public:
    NameDialog(const Wording& caption, std::string name, NameCheck check, QWidget* parent);

    std::string GetName() const { return field_->Value(); }

protected:
    bool OnOK() override;

private:
    std::string initialName_;
    NameCheck check_;
    TextField* field_;
};

}  // namespace appframe
