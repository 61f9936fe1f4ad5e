// The hint line: the text `lbMessage` shows while the pointer is over a control.
#pragma once

#include <QString>

/// The hint of the control with that objectName ("cmdRemSpace", "cmdInsert(1)"), or the empty
/// text when it has none. For control arrays, element 0 has the first text of the pair and every
/// other element the second.
QString HintText(const QString& objectName);
