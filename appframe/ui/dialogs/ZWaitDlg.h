#pragma once

#include <QLabel>

#include "appframe/ui/dialogs/Wording.h"

namespace appframe {

// A small window that asks the user to wait, shown while the object lives.
class ZWaitDlg : public QLabel {
    Q_OBJECT

public:
    explicit ZWaitDlg(const Wording& text);
};

}  // namespace appframe
