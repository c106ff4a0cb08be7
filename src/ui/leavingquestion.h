#pragma once

struct ProgramState;

// "Do you really want to exit without saving changes?", asked as a word list window with
// unsaved changes is left. The answer is stored in LastAnswer. No, the answer that keeps
// the changes, has the focus, so Enter never drops them. True when the user agrees to
// leave without saving.
bool agreesToLeaveWithoutSaving(ProgramState &state);

class Failure;
class QString;

// The question that replaces the error report when a word list window cannot write its
// list: it says why, and offers to save the words under another name (Yes, preferred,
// since it keeps the words).
QString cannotSaveQuestion(const Failure &failure);

// Whether Save As may write the list to path: true when nothing is there; for a file,
// when the user answers Yes to "path already exists. Do you want to replace it?" (No,
// which keeps that file, has the focus); never for a folder or another thing that is no
// file, which is refused with a message.
bool mayReplaceWithList(ProgramState &state, const QString &path);
