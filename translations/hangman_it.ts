<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>AboutForm</name>
    <message>
        <source>About Tamblor Hangman</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program icon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tamblor Hangman</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copyright © 2026 Zentaric. This program is free software under the GNU General Public License, version 3 or later; it comes with no warranty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zentaric</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ArithmeticCommand</name>
    <message>
        <source>  arithmetic [OPTIONS] LIST.DAT  append arithmetic problems to LIST.DAT (a new list when
                              it does not exist): the answer is the word (&quot;12&quot;), the
                              problem the definition (&quot;3 x 4&quot;); the list is saved in
                              entry order. The game plays such a list with digit
                              tiles; its help page &quot;Arithmetic lists&quot; (Help in the
                              game, or F1 in the editor&apos;s Add Math Functions window)
                              tells more
      --addition, --subtraction, --multiplication, --division
                              the operations to make (all four when none is named)
      --from N, --to N        the range of both numbers (default 1 to 10), in either
                              order; 2.5 counts as 2 and 3.5 as 4
      --all                   every pair of numbers of the range (the default)
      --random N              N pairs drawn at random for each operation
      --seed N                draw the same pairs for the same N
      --negative              allow subtractions with a negative answer
      --fractions             allow divisions with a remainder (&quot;7 ÷ 2&quot; gives &quot;3 1/2&quot;)
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bad range %1 to %2: each end must be a number from -32768 to 32767; nothing was written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--all and --random exclude each other; nothing was written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bad count %1: --random takes a whole number from 1 to %2; nothing was written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bad seed %1: --seed takes a whole number from 0 to 4294967295</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is a folder, not a word list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is of the old fixed-record format and was not changed; &apos;hangman-wordlist convert&apos; converts it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Nothing was written to %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no problem can be made from the range %1 to %2; nothing was written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 problems added, %3 entries written</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ArithmeticProblems</name>
    <message>
        <source>Overflow: the answer of %1 is outside -32768 to 32767.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A word list holds at most %1 entries.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Artwork</name>
    <message>
        <source>Guess the word, one letter at a time!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BoardView</name>
    <message>
        <source>Show Hint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a word list: Game → Select Word List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Word list in use</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Question</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ClassroomFile</name>
    <message>
        <source>it is too large.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is damaged or was not copied whole.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it holds no results of this program.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it was written by a newer version of the program.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was skipped: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CongratsDialog</name>
    <message>
        <source>CONGRATULATIONS !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WORD:</source>
        <extracomment>End screen: the word that was guessed, in capitals like the heading.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The word</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DEFINITION:</source>
        <extracomment>End screen: the clue of the word, in capitals like the heading.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Definition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CreateNewList</name>
    <message>
        <source>Create a New Word List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create by &amp;entering words</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create by &amp;transferring words from another word list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You must enter the name for the new file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 already exists. Opening existing file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is the word list being played, and the words are copied from it. Choose another name for the new word list.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CustomWordListEditor</name>
    <message>
        <source>Type mismatch: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Word Transfer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open &amp;Source Word List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open &amp;Destination Word List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save In &amp;Alphabetical Order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save In &amp;Entry Order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sa&amp;ve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save and E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source Word List:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Destination Word List:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;ource</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Des&amp;tination</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Destination</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>De&amp;lete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The changes to %1 are not saved. Save them before %2 is opened?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source file name must be different than destination file name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Destination file name must be different than source file name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You must select a destination word list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You must select a source word list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This word is not in the source database.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A word list holds at most %1 entries: the destination has %2, so these %3 words were not added.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source> and %n more</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>The destination already holds %1. It now holds them twice; Delete removes a word added by mistake.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This word list does not contain any words. It will not be saved.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DatabaseEditor</name>
    <message>
        <source>Word List Editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Word &amp;List</source>
        <extracomment>The list of words being edited (a word list file), not a list in general.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Word</source>
        <extracomment>The word to be guessed in the game, as one entry of the list.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Word</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>De&amp;finition</source>
        <extracomment>The clue shown for the word: a short explanation a child reads.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Definition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save and Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save In &amp;Alphabetical Order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save In &amp;Entry Order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save and E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add &amp;Math Functions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type mismatch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A word list holds at most %1 entries, and this one is full. Delete an entry before adding another.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No word list file is open, so these words cannot be saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This word list does not contain any words. It will not be saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error loading from file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was not opened: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <comment>button: change the chosen entry</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <comment>menu of undo, cut, copy and paste</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Import…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %1 is not %2 text.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was not imported: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not UTF-8 text: a spreadsheet saved it in a code page of its own. Choose the one that shows its letters right.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Encoding</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was not imported:
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 gives no words%2; nothing was imported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With the %1 new entries of %2 the list would hold %3, but a word list holds at most %4 entries; nothing was imported.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogPrompter</name>
    <message>
        <source>Preview</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EditMathForm</name>
    <message>
        <source>Add Math Funtions To List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Additon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Subtraction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Multiplication</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Division</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numbers &amp;from</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numbers from</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The first number of the range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The last number of the range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Include all possible combinations in this range..</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Randomly generate </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Randomly generate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>combinations from this range for each selected operation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>combinations from this </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>range for each selected operation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allow &amp;negative answers for subtraction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allow fra&amp;ctions in answers for division</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add F&amp;unctions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a number</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EndScreenWindow</name>
    <message>
        <source>Hangman</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>File not found: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subscript out of range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel was selected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Path/File access error: %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileStamp</name>
    <message>
        <source>%1 has been changed by another program since it was opened here.

Write the words shown here over it? Choose No to keep the other version; the words shown here then stay unsaved.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GallowsPicture</name>
    <message>
        <source>Gallows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2 parts drawn</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GameBoard</name>
    <message>
        <source>Your word list has less than 2 words. You must select a word list with at least 2 words to play the game.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error in word list. Please select a different word list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not a number: OK leaves the setting as it is.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At most 10: the gallows has ten parts. OK sets 10, the hint always offered.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At least 0: OK sets 0, which turns hints off.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How many guesses remaining when hints are enabled? (0 disables hints, for 10 they are always enabled)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The letters on the board have changed, so a new word has been chosen.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GameRules</name>
    <message>
        <source>No hint in database for this word.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HelpBook</name>
    <message>
        <source>it is not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is too large to be a help file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it has no contents page</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HelpBundle</name>
    <message>
        <source>the header</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the tree of files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not a sound help file: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 lies outside the file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a file or folder has no usable name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it does not start as one</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>version %1 is not one that is read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its header points into itself</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it has no folder at its root</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a folder&apos;s files lie outside its tree</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it holds more files than any help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a file belongs to two folders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a file&apos;s name is longer than any in a help file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is marked in a way that is not read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is compressed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its files share their bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it holds two files named %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>The help could not be found. It was looked for here:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The help could not be opened: %1 is damaged or is not this program&apos;s help.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Tamblor Hangman Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keywords</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Type a word to look for:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pages found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Find pages with the words:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No page has all of these words.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HintBox</name>
    <message>
        <source>Tamblor Hangman</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Kvtml</name>
    <message>
        <source>%1, line %2: more than %3 bytes without markup; a word list holds no text so long</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the document type declares entities; a KVTML document declares none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, line %2: not UTF-8 text, though the document says it is</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not well-formed XML: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not KVTML</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, line %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>elements nested more than %1 deep; no KVTML document nests so deep</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is an XML document of another kind, not KVTML</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is KVTML of version %2; versions 1 and 2 are read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a text of more than %1 characters; a word list holds none so long</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>entry %1 is one more than a word list holds: at most %2 entries</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 names no translation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has no translation &quot;%2&quot;; it has %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Word</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LanguageDialog</name>
    <message>
        <source>Switch Application Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Language of the program:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Languages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The desktop&apos;s language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The new language is used the next time Tamblor Hangman starts.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LeavingQuestion</name>
    <message>
        <source>Do you really want to exit without saving changes?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LetterTile</name>
    <message>
        <source>right guess</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wrong guess</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not guessed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ListChecker</name>
    <message>
        <source>header: the longest word length (line 1) is not a number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>header: the longest word length is %1, above %2, so the game warns that the list holds words longer than %2 characters each time it loads it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>header: the longest definition length (line 2) is not a number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>header: the entry count (line 3) is not a number, so the game takes the list for empty and refuses to play it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>header: the entry count is %1, below zero, so the game takes the list for empty and refuses to play it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>header: the entry count is %1, and the game refuses a list of fewer than 2 words</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>header: entry count %1 but the file holds %2; the game can draw the %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 pair</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 pairs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>empty entry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 empty entries</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>header: entry count %1 but the file holds %2; the game never plays the last %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>one</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>word</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>definition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>entry %1: the %2 has %3 characters; a word list holds texts of at most %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>entry %1: the word is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>entry %1: %2 has %3 characters; the game plays words of at most %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>entry %1: %2 has no letter and no digit; no game can guess it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>duplicate word %1 at entries %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>line %1: byte 0x%2 is not a Windows-1252 character</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file&apos;s text looks like UTF-8, not Windows-1252: accented letters will show as two or three wrong characters (import a UTF-8 text with &apos;hangman-wordlist import&apos;)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ListImport</name>
    <message>
        <source>&quot;%1…&quot; (%2 characters)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, line %2: not %3 text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, line %2: a double quote opens a field here that is never closed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has one column: each line needs a word, then a tab, a comma or a semicolon, then its definition (a line may leave the definition out when others have one)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (columns separated by %1s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, line %2: %3 and %4 are taken for the names of the columns and left out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, line %2: no word; the line is left out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 line has more than two fields; the fields after the word are taken together as its definition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 lines have more than two fields; the fields after the word are taken together as the definition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2: %3 looks like the name of a column; it is written as an entry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (translation &quot;%1&quot;; left out: %2 marked inactive, %3 without text)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2: a double quote in its word or definition is written as an apostrophe; a word list holds no double quote</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>line %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>entry %1 (line %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2: a text of more than %3 characters; a word list holds none so long</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>read as %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imported from %1%2:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 entry added.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 entries added.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the first row, taken for the names of the columns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 entry the list already has, or the file has twice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 entries the list already has, or the file has twice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 line without a word</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 lines without a word</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 entry marked inactive or without text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 entries marked inactive or without text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left out: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 entry whose double quotes became apostrophes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 entries whose double quotes became apostrophes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 entry with a text cut to %2 characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 entries with a text cut to %2 characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Changed to fit a word list: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The new entries are not saved yet: Save keeps them, Cancel leaves them out.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Tamblor Hangman</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create New Word List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Word List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restart Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Hints</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When Shown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Keyboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accented letters count as plain letters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Word List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transfer Words </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How To Play </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help Topics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Technical Support</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Tamblor Hangman</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hints</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This word list contains words longer than 20 characters. These words will not be used while playing Hangman.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch Application Language…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OldListConverter</name>
    <message>
        <source>%1 holds %2 records, but a word list holds at most %3; it was not changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the backup copy could not be written (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is a word list of the current format already; it was not changed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlayersDialog</name>
    <message>
        <source>Players</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Children who play on this computer:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Rename…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Re&amp;move…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Play Now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The name of the child:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is already a player named %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The new name of %1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove %1 and every record of their games? This cannot be undone.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProgramVersion</name>
    <message>
        <source>Version %1.%2.%3 for %4</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProgressMenu</name>
    <message>
        <source>Players…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Progress Report…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProgressReport</name>
    <message>
        <source>Progress Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No games have been recorded yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The class: words most missed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No word has been missed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Word</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Times missed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Children</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last missed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Games played: %1, won: %2, lost: %3, given up: %4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Words missed most</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Progress per list, week by week</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>week of %1: %2 of %3 won (%4%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Computer,Child,List,Word,Result,Wrong guesses,Letters guessed,Played</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>won</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>given up</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProgressReportWindow</name>
    <message>
        <source>Progress Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Classroom Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Classroom &amp;folder:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Classroom folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None: this computer only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Choose…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as P&amp;DF…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as &amp;CSV…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This computer&apos;s results could not be written into the classroom folder: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF Documents (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The report could not be saved as %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as CSV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV Files (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProgressStore</name>
    <message>
        <source>%1 is not a file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the folder %1 cannot be made.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the SQLite driver of Qt is not installed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the database cannot be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it was written by a newer version of the program.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The children&apos;s progress cannot be recorded: %1 The game goes on without recording it.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Enter a name for the new file</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SorryDialog</name>
    <message>
        <source>SORRY !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WORD:</source>
        <extracomment>End screen: the word that was not guessed, in capitals like the heading.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The word</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DEFINITION:</source>
        <extracomment>End screen: the clue of the word, in capitals like the heading.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Definition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TileSet</name>
    <message>
        <source>Letters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Digits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>The names of the groups of tiles on the board, such as &quot;Letters and digits&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WelcomeDialog</name>
    <message>
        <source>Welcome to Tamblor Hangman</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Welcome to Tamblor Hangman. Before starting, you must open a word list. Select an option below.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the sample word list, WORDS.DAT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a word list to open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create a new word list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WhoIsPlayingDialog</name>
    <message>
        <source>Who is playing?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Names</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WordList</name>
    <message>
        <source>%1 could not be converted to a word list, and it was not changed: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This file does not appear to be in the current word list format. It might be from an older version of Tamblor Hangman or Lexiwend. The software will attempt to automatically update it. A backup copy will be saved as %1. If errors occur after this update, exit the program and restore your old file from %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WordListBox</name>
    <message>
        <source>Word List</source>
        <extracomment>The list of the words of the file being edited.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type the beginning of a word to find it in the list</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WordListFormat</name>
    <message>
        <source>a word list holds at most 32767 entries, each a word and a definition of at most 32767 characters, so it is at most %1 bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is %2 bytes, too large for a word list: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 holds more bytes than a word list can: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is a folder, not a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a regular file (it is a device, a pipe or a socket); only regular files are read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: the folder does not exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 changed while it was opened</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is a folder; nothing was written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a regular file (it is a device, a pipe or a socket); nothing was written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a word list, nor a list of the old fixed-record format; it was not changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> and 1 other</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> and %1 others</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot be saved: the folder %2 does not exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot be saved: no file can be written in the folder %2 (%3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A word list holds at most %1 entries; this one has %2. Delete some entries before saving.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WordListTool</name>
    <message>
        <source>%1, %2: %3 has more than %4 characters; the game never plays it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2: %3 has no letter and no digit; no game can guess it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2: %3 is the word of %4 again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>standard input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 exists; give --force to replace it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bad separator %1: --separator takes tab, comma or semicolon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--separator tells how the columns of a table are separated; %1 is a KVTML document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--translation chooses a translation of a KVTML document; %1 is a text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nothing was written to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 gives no words%2; nothing was written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This word list does not contain any words. It will not be saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 holds %2 words, but a word list holds at most %3; nothing was written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 entry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 entries</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>replace LIST.DAT if it exists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>what separates the columns of a table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the KVTML translation to import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0 (not a number)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Longest word length: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Longest definition length: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entry count: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pairs in the file: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(not a number)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: current word list format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>header: longest word %1, longest definition %2, entry count %3; %4 in the file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 pair</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 pairs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>problem: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No problems found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 problem found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 problems found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>entry %1: a character that KVTML cannot hold (a control character) was left out of its word or definition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>entry %1: a tab in its word or definition was written as a space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is already Windows-1252 text; nothing was changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 holds characters that Windows-1252 cannot: %2; nothing was changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Converted %1 to Windows-1252 text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>convert rewrites a file in place; it does not read standard input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is already in the current format; nothing was changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>converting %1 failed, and it was not changed: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Converted %1 to the current format; the old file is kept in %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>print the header numbers and every entry as read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>print JSON</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>report problems a game meets: header numbers, too few words,
long words, words with nothing to guess (no letter, no digit),
texts longer than a list holds, duplicates, text that is not
Windows-1252</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>print the list as UTF-8 lines &quot;word&lt;TAB&gt;definition&quot;; a tab
inside a word or definition is written as a space (with a
warning), since it would split the line on import. --kvtml
prints a KVTML 2 document instead: one translation, the
definitions as comments; a control character, which XML cannot
hold, is left out (with a warning)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>print KVTML</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>convert a list of the old fixed-record format in place, as the
game does, keeping the old file as the backup named below; a
file that is not an old list is refused and not changed.
--windows-1252 rewrites a list saved as UTF-8 in Windows-1252,
for older copies of the program, when that holds all its
characters (else it names those it cannot and changes nothing)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rewrite a UTF-8 list in Windows-1252</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage: hangman-wordlist COMMAND [OPTIONS] ARGUMENTS

Reads, checks and writes Tamblor Hangman word lists (.DAT files). A FILE to read may be
&quot;-&quot; for standard input; only regular files are read by name.

Commands:
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  --help                      print this help
  --version                   print the version of the program

show, export and check never change a file. A conversion keeps the old file as
%1
where the game keeps it too; each conversion replaces the copy of the one before.

Exit status:
  0  success (check: no problems found)
  1  check found problems
  2  error: bad arguments, a file that cannot be read or written, or a file that is
     not a word list
  3  the file is of the old fixed-record format and was not changed
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>warning: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>note: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1…&quot; (%2 characters)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot; (see hangman-wordlist --help)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown option %1 for %2 (see hangman-wordlist --help)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>usage: hangman-wordlist %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: no such file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is of the old fixed-record format and was not changed; &apos;hangman-wordlist convert&apos; converts it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is a symbolic link to a file that does not exist; nothing was written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown encoding %1: --encoding takes one of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--encoding tells how a table is encoded; %1 is a KVTML document, which says so itself</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not UTF-8 text; if it was saved in a legacy code page, name it with --encoding, as in --encoding %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>write LIST.DAT from FILE, in FILE&apos;s order: a table of words and
their definitions (tab-separated text or CSV as spreadsheets
save them, in UTF-8, in UTF-16 with its byte order mark, or in
the legacy code page --encoding names: windows-1250 to 1258,
ISO-8859-1 to 15; a first row of column names is left out), or
a KVTML document (version 2 or 1), whose entries give the text
of one translation as the word and its comment as the definition. The columns are
told by the content; --separator tab, comma or semicolon names
them. --translation ID chooses a KVTML translation (default: the
first of the file). Entries marked inactive and entries without
text are left out. Texts in any alphabet are kept: a list that
Windows-1252 cannot hold is written as UTF-8. An existing
LIST.DAT is replaced only with --force; a symbolic link that
leads to no file never. Warns about duplicate words, words the
game never plays, and double quotes, which a list holds as
apostrophes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the legacy code page of a table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WordPanel</name>
    <message>
        <source>Word</source>
        <extracomment>The word on the board being guessed, letter by letter.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Tamblor Hangman</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
