#pragma once
// Routines that windows use on their own controls: freezing a page of controls and making it
// editable again, single editors editable or read-only with the matching colours, tool-bar
// buttons packed by their tag, whether the current record really changed, the workstation's
// name and a value-level if-then-else. They keep no state.
//
// Controls are told apart by their class name (Component::ClassName, InheritsFrom): a rule
// that names a kind also takes the classes derived from it, except HabilitaEdicaoControle,
// which acts on the exact classes only.
#include "platform/db/Dataset.h"
#include "platform/ui/Component.h"

#include <QString>
#include <QVariant>

namespace korva::frame {

// Freezes (enable false) or unfreezes the controls inside `container`, walking nested
// containers first: plain and data-aware single-line edits become read-only (they stay
// enabled), every other recognised control is disabled. Containers themselves are left as
// they are.
void HabilitaControles(ui::Control& container, bool enable);

// Makes the editors inside `container` editable (any value but 0) or read-only (0), and
// enables buttons, check boxes and radio groups only for the value 1. A control holding two
// or more controls is walked as a container and not treated itself.
void HabilitaEdicaoControles(ui::Control& container, int editable);

// One editor, of exactly one of the classes of the editable/read-only table: editable makes
// it enabled, writable, a tab stop and white; read-only makes it read-only and menu-coloured
// (memos keep their tab stop, others lose it) without changing whether it is enabled. Any
// other control is left unchanged.
void HabilitaEdicaoControle(ui::Control& control, int editable);
inline void HabilitaEdicaoCampo(ui::Control& control, bool editable) {
    HabilitaEdicaoControle(control, editable ? 1 : 0);
}

// Packs the visible buttons of a tool bar from the left in the order of their tags 0 … n−1
// (n = the number of buttons), with no gaps; hidden ones take no room, and buttons whose tag
// is outside 0 … n−1 are not moved.
void ReposicionaBotoes(ui::Control& toolBar);

// Whether the current record of the dataset really differs from what is stored: while
// editing, a field whose new value reads differently from its old one; while inserting, a
// field that is not null. Nothing given, closed or empty gives false, and so does a record
// in any other state.
bool VerificaDadosAlterados(const db::Dataset* dataset);

// The workstation's name, letters a to z upper-cased: the client name of a remote terminal
// session ("ClientName") when it is a real one, else the computer's name (at most 15
// characters).
QString RetornaNomeEstacao();
// The rule on its own: `clientName` as read from the environment, `computerName` the
// fallback.
QString NomeEstacao(const QString& clientName, const QString& computerName);

// `a` when the condition reads as true, else `b`. A condition that cannot be read as a
// Boolean (null, a text that is no number) raises an error.
QVariant IIf(const QVariant& condicao, const QVariant& a, const QVariant& b);

}  // namespace korva::frame
