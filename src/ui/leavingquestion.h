#pragma once

struct ProgramState;

// "Do you really want to exit without saving changes?", asked as a word list window with
// unsaved changes is left. The answer is stored in LastAnswer. No, the answer that keeps
// the changes, has the focus, so Enter never drops them. True when the user agrees to
// leave without saving.
bool agreesToLeaveWithoutSaving(ProgramState &state);
