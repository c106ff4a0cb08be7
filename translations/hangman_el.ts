<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el_GR">
<context>
    <name>AboutForm</name>
    <message>
        <source>About Tamblor Hangman</source>
        <translation>Σχετικά με το Tamblor Hangman</translation>
    </message>
    <message>
        <source>Program icon</source>
        <translation>Εικονίδιο προγράμματος</translation>
    </message>
    <message>
        <source>Tamblor Hangman</source>
        <translation>Tamblor Hangman</translation>
    </message>
    <message>
        <source>Copyright © 2026 Zentaric. This program is free software under the GNU General Public License, version 3 or later; it comes with no warranty.</source>
        <translation>Copyright © 2026 Zentaric. Αυτό το πρόγραμμα είναι ελεύθερο λογισμικό με την άδεια GNU General Public License, έκδοση 3 ή νεότερη· διατίθεται χωρίς καμία εγγύηση.</translation>
    </message>
    <message>
        <source>Zentaric</source>
        <translation>Zentaric</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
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
        <translation>  arithmetic [ΕΠΙΛΟΓΕΣ] ΛΙΣΤΑ.DAT  προσθέτει πράξεις στη ΛΙΣΤΑ.DAT (νέα λίστα αν
                              δεν υπάρχει): το αποτέλεσμα είναι η λέξη («12»), η
                              πράξη ο ορισμός («3 x 4»)· η λίστα αποθηκεύεται με
                              τη σειρά καταχώρισης. Το παιχνίδι παίζει τέτοια λίστα
                              με πλακίδια ψηφίων· η σελίδα βοήθειας «Λίστες πράξεων»
                              (Βοήθεια στο παιχνίδι ή F1 στο παράθυρο «Προσθήκη
                              πράξεων» του επεξεργαστή) λέει περισσότερα
      --addition, --subtraction, --multiplication, --division
                              οι πράξεις που θα φτιαχτούν (και οι τέσσερις αν δεν δοθεί καμία)
      --from N, --to N        το εύρος και των δύο αριθμών (προεπιλογή 1 έως 10), με
                              οποιαδήποτε σειρά· το 2,5 μετρά ως 2 και το 3,5 ως 4
      --all                   κάθε ζεύγος αριθμών του εύρους (η προεπιλογή)
      --random N              N τυχαία ζεύγη για κάθε πράξη
      --seed N                ίδια ζεύγη για το ίδιο N
      --negative              επιτρέπει αφαιρέσεις με αρνητικό αποτέλεσμα
      --fractions             επιτρέπει διαιρέσεις με υπόλοιπο («7 ÷ 2» δίνει «3 1/2»)
</translation>
    </message>
    <message>
        <source>bad range %1 to %2: each end must be a number from -32768 to 32767; nothing was written</source>
        <translation>λάθος εύρος %1 έως %2: κάθε άκρο πρέπει να είναι αριθμός από -32768 έως 32767· δεν γράφτηκε τίποτα</translation>
    </message>
    <message>
        <source>--all and --random exclude each other; nothing was written</source>
        <translation>τα --all και --random αποκλείουν το ένα το άλλο· δεν γράφτηκε τίποτα</translation>
    </message>
    <message>
        <source>bad count %1: --random takes a whole number from 1 to %2; nothing was written</source>
        <translation>λάθος πλήθος %1: το --random θέλει ακέραιο από 1 έως %2· δεν γράφτηκε τίποτα</translation>
    </message>
    <message>
        <source>bad seed %1: --seed takes a whole number from 0 to 4294967295</source>
        <translation>λάθος σπόρος %1: το --seed θέλει ακέραιο από 0 έως 4294967295</translation>
    </message>
    <message>
        <source>%1 is a folder, not a word list</source>
        <translation>το %1 είναι φάκελος, όχι λίστα λέξεων</translation>
    </message>
    <message>
        <source>%1 is of the old fixed-record format and was not changed; &apos;hangman-wordlist convert&apos; converts it</source>
        <translation>το %1 έχει την παλιά μορφή σταθερών εγγραφών και δεν άλλαξε· το «hangman-wordlist convert» το μετατρέπει</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>δεν διαβάζεται το %1: %2</translation>
    </message>
    <message>
        <source>%1 Nothing was written to %2.</source>
        <translation>%1 Δεν γράφτηκε τίποτα στο %2.</translation>
    </message>
    <message>
        <source>no problem can be made from the range %1 to %2; nothing was written</source>
        <translation>καμία πράξη δεν φτιάχνεται από το εύρος %1 έως %2· δεν γράφτηκε τίποτα</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>δεν γράφεται το %1: %2</translation>
    </message>
    <message>
        <source>%1: %2 problems added, %3 entries written</source>
        <translation>%1: προστέθηκαν %2 πράξεις, γράφτηκαν %3 καταχωρίσεις</translation>
    </message>
</context>
<context>
    <name>ArithmeticProblems</name>
    <message>
        <source>Overflow: the answer of %1 is outside -32768 to 32767.</source>
        <translation>Υπερχείλιση: το αποτέλεσμα του %1 είναι έξω από το -32768 έως 32767.</translation>
    </message>
    <message>
        <source>A word list holds at most %1 entries.</source>
        <translation>Μια λίστα λέξεων χωράει το πολύ %1 καταχωρίσεις.</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>Υπερχείλιση</translation>
    </message>
</context>
<context>
    <name>Artwork</name>
    <message>
        <source>Guess the word, one letter at a time!</source>
        <translation>Μάντεψε τη λέξη, γράμμα γράμμα!</translation>
    </message>
</context>
<context>
    <name>BoardView</name>
    <message>
        <source>Show Hint</source>
        <translation>Υπόδειξη</translation>
    </message>
    <message>
        <source>Choose a word list: Game → Select Word List</source>
        <translation>Διάλεξε λίστα λέξεων: Παιχνίδι → Επιλογή λίστας λέξεων</translation>
    </message>
    <message>
        <source>Word list in use</source>
        <translation>Λίστα λέξεων σε χρήση</translation>
    </message>
    <message>
        <source>Game board</source>
        <translation>Ταμπλό του παιχνιδιού</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Ερώτηση</translation>
    </message>
</context>
<context>
    <name>ClassroomFile</name>
    <message>
        <source>it is too large.</source>
        <translation>είναι πολύ μεγάλο.</translation>
    </message>
    <message>
        <source>it is damaged or was not copied whole.</source>
        <translation>είναι κατεστραμμένο ή δεν αντιγράφηκε ολόκληρο.</translation>
    </message>
    <message>
        <source>it holds no results of this program.</source>
        <translation>δεν έχει αποτελέσματα αυτού του προγράμματος.</translation>
    </message>
    <message>
        <source>it was written by a newer version of the program.</source>
        <translation>γράφτηκε από νεότερη έκδοση του προγράμματος.</translation>
    </message>
    <message>
        <source>%1 was skipped: %2</source>
        <translation>Το %1 παραλείφθηκε: %2</translation>
    </message>
</context>
<context>
    <name>CongratsDialog</name>
    <message>
        <source>CONGRATULATIONS !</source>
        <translation>ΜΠΡΑΒΟ !</translation>
    </message>
    <message>
        <source>WORD:</source>
        <extracomment>End screen: the word that was guessed, in capitals like the heading.</extracomment>
        <translation>ΛΕΞΗ:</translation>
    </message>
    <message>
        <source>The word</source>
        <translation>Η λέξη</translation>
    </message>
    <message>
        <source>DEFINITION:</source>
        <extracomment>End screen: the clue of the word, in capitals like the heading.</extracomment>
        <translation>ΟΡΙΣΜΟΣ:</translation>
    </message>
    <message>
        <source>Definition</source>
        <translation>Ορισμός</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>CreateNewList</name>
    <message>
        <source>Create a New Word List</source>
        <translation>Νέα λίστα λέξεων</translation>
    </message>
    <message>
        <source>Create by &amp;entering words</source>
        <translation>Δημιουργία με &amp;πληκτρολόγηση λέξεων</translation>
    </message>
    <message>
        <source>Create by &amp;transferring words from another word list</source>
        <translation>Δημιουργία με &amp;μεταφορά λέξεων από άλλη λίστα</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Άκυρο</translation>
    </message>
    <message>
        <source>You must enter the name for the new file.</source>
        <translation>Πρέπει να δώσεις όνομα για το νέο αρχείο.</translation>
    </message>
    <message>
        <source>%1 already exists. Opening existing file.</source>
        <translation>Το %1 υπάρχει ήδη. Ανοίγει το υπάρχον αρχείο.</translation>
    </message>
    <message>
        <source>%1 is the word list being played, and the words are copied from it. Choose another name for the new word list.</source>
        <translation>Το %1 είναι η λίστα λέξεων που παίζεται, και οι λέξεις αντιγράφονται από αυτήν. Διάλεξε άλλο όνομα για τη νέα λίστα.</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Δημιουργία</translation>
    </message>
</context>
<context>
    <name>CustomWordListEditor</name>
    <message>
        <source>Type mismatch: %1</source>
        <translation>Ασυμφωνία τύπου: %1</translation>
    </message>
    <message>
        <source>Word Transfer</source>
        <translation>Μεταφορά λέξεων</translation>
    </message>
    <message>
        <source>Open &amp;Source Word List</source>
        <translation>Άνοιγμα λίστας &amp;προέλευσης</translation>
    </message>
    <message>
        <source>Open &amp;Destination Word List</source>
        <translation>Άνοιγμα λίστας &amp;προορισμού</translation>
    </message>
    <message>
        <source>Save In &amp;Alphabetical Order</source>
        <translation>Αποθήκευση με &amp;αλφαβητική σειρά</translation>
    </message>
    <message>
        <source>Save In &amp;Entry Order</source>
        <translation>Αποθήκευση με σειρά &amp;καταχώρισης</translation>
    </message>
    <message>
        <source>Sa&amp;ve</source>
        <translation>Απο&amp;θήκευση</translation>
    </message>
    <message>
        <source>Save and E&amp;xit</source>
        <translation>Αποθήκευση και έ&amp;ξοδος</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Βοήθεια</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Αρχείο</translation>
    </message>
    <message>
        <source>Source Word List:</source>
        <translation>Λίστα προέλευσης:</translation>
    </message>
    <message>
        <source>Destination Word List:</source>
        <translation>Λίστα προορισμού:</translation>
    </message>
    <message>
        <source>S&amp;ource</source>
        <translation>Προέλευ&amp;ση</translation>
    </message>
    <message>
        <source>Des&amp;tination</source>
        <translation>Προο&amp;ρισμός</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Προέλευση</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Προορισμός</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Προσθήκη</translation>
    </message>
    <message>
        <source>De&amp;lete</source>
        <translation>&amp;Διαγραφή</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Άκυρο</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation>%1 στο %2</translation>
    </message>
    <message>
        <source>The changes to %1 are not saved. Save them before %2 is opened?</source>
        <translation>Οι αλλαγές στο %1 δεν έχουν αποθηκευτεί. Να αποθηκευτούν πριν ανοίξει το %2;</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Άνοιγμα</translation>
    </message>
    <message>
        <source>Source file name must be different than destination file name.</source>
        <translation>Το όνομα του αρχείου προέλευσης πρέπει να διαφέρει από το όνομα του αρχείου προορισμού.</translation>
    </message>
    <message>
        <source>Destination file name must be different than source file name.</source>
        <translation>Το όνομα του αρχείου προορισμού πρέπει να διαφέρει από το όνομα του αρχείου προέλευσης.</translation>
    </message>
    <message>
        <source>You must select a destination word list.</source>
        <translation>Πρέπει να διαλέξεις λίστα προορισμού.</translation>
    </message>
    <message>
        <source>You must select a source word list.</source>
        <translation>Πρέπει να διαλέξεις λίστα προέλευσης.</translation>
    </message>
    <message>
        <source>This word is not in the source database.</source>
        <translation>Αυτή η λέξη δεν υπάρχει στη λίστα προέλευσης.</translation>
    </message>
    <message>
        <source>A word list holds at most %1 entries: the destination has %2, so these %3 words were not added.</source>
        <translation>Μια λίστα λέξεων χωράει το πολύ %1 καταχωρίσεις: ο προορισμός έχει %2, άρα αυτές οι %3 λέξεις δεν προστέθηκαν.</translation>
    </message>
    <message numerus="yes">
        <source> and %n more</source>
        <translation>
            <numerusform> και %n ακόμη</numerusform>
            <numerusform> και %n ακόμη</numerusform>
        </translation>
    </message>
    <message>
        <source>The destination already holds %1. It now holds them twice; Delete removes a word added by mistake.</source>
        <translation>Ο προορισμός έχει ήδη το %1. Τώρα το έχει δύο φορές· η Διαγραφή βγάζει μια λέξη που μπήκε κατά λάθος.</translation>
    </message>
    <message>
        <source>This word list does not contain any words. It will not be saved.</source>
        <translation>Αυτή η λίστα δεν έχει καμία λέξη. Δεν θα αποθηκευτεί.</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Αποθήκευση ως</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Αποθήκευση</translation>
    </message>
</context>
<context>
    <name>DatabaseEditor</name>
    <message>
        <source>Word List Editor</source>
        <translation>Επεξεργασία λίστας λέξεων</translation>
    </message>
    <message>
        <source>Word &amp;List</source>
        <extracomment>The list of words being edited (a word list file), not a list in general.</extracomment>
        <translation>&amp;Λίστα λέξεων</translation>
    </message>
    <message>
        <source>&amp;Word</source>
        <extracomment>The word to be guessed in the game, as one entry of the list.</extracomment>
        <translation>Λέ&amp;ξη</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Λέξη</translation>
    </message>
    <message>
        <source>De&amp;finition</source>
        <extracomment>The clue shown for the word: a short explanation a child reads.</extracomment>
        <translation>&amp;Ορισμός</translation>
    </message>
    <message>
        <source>Definition</source>
        <translation>Ορισμός</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Προσθήκη</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>Ά&amp;κυρο</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Διαγραφή</translation>
    </message>
    <message>
        <source>&amp;Save and Exit</source>
        <translation>Αποθ. + έ&amp;ξοδος</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Άκυρο</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>Άν&amp;οιγμα...</translation>
    </message>
    <message>
        <source>Save In &amp;Alphabetical Order</source>
        <translation>Αποθήκευση με &amp;αλφαβητική σειρά</translation>
    </message>
    <message>
        <source>Save In &amp;Entry Order</source>
        <translation>Αποθήκευση με σειρά &amp;καταχώρισης</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>Απο&amp;θήκευση</translation>
    </message>
    <message>
        <source>Save and E&amp;xit</source>
        <translation>Αποθήκευση και έ&amp;ξοδος</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>Α&amp;ναίρεση</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Απο&amp;κοπή</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>Αντι&amp;γραφή</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Επικόλληση</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Επιλογή ό&amp;λων</translation>
    </message>
    <message>
        <source>Add &amp;Math Functions</source>
        <translation>Προσθήκη &amp;πράξεων</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Βοήθεια</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Αρχείο</translation>
    </message>
    <message>
        <source>Type mismatch</source>
        <translation>Ασυμφωνία τύπου</translation>
    </message>
    <message>
        <source>A word list holds at most %1 entries, and this one is full. Delete an entry before adding another.</source>
        <translation>Μια λίστα λέξεων χωράει το πολύ %1 καταχωρίσεις, και αυτή είναι γεμάτη. Σβήσε μια καταχώριση πριν προσθέσεις άλλη.</translation>
    </message>
    <message>
        <source>No word list file is open, so these words cannot be saved.</source>
        <translation>Δεν είναι ανοιχτό κανένα αρχείο λίστας, γι&apos; αυτό οι λέξεις δεν μπορούν να αποθηκευτούν.</translation>
    </message>
    <message>
        <source>This word list does not contain any words. It will not be saved.</source>
        <translation>Αυτή η λίστα δεν έχει καμία λέξη. Δεν θα αποθηκευτεί.</translation>
    </message>
    <message>
        <source>Error loading from file.</source>
        <translation>Σφάλμα κατά τη φόρτωση από το αρχείο.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Άνοιγμα</translation>
    </message>
    <message>
        <source>%1 was not opened: %2</source>
        <translation>Το %1 δεν άνοιξε: %2</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <comment>button: change the chosen entry</comment>
        <translation>&amp;Αλλαγή</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <comment>menu of undo, cut, copy and paste</comment>
        <translation>&amp;Επεξεργασία</translation>
    </message>
    <message>
        <source>&amp;Import…</source>
        <translation>&amp;Εισαγωγή…</translation>
    </message>
    <message>
        <source>Line %1 is not %2 text.</source>
        <translation>Η γραμμή %1 δεν είναι κείμενο %2.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Εισαγωγή</translation>
    </message>
    <message>
        <source>%1 was not imported: %2</source>
        <translation>Το %1 δεν εισήχθη: %2</translation>
    </message>
    <message>
        <source>%1 is not UTF-8 text: a spreadsheet saved it in a code page of its own. Choose the one that shows its letters right.</source>
        <translation>Το %1 δεν είναι κείμενο UTF-8: ένα λογιστικό φύλλο το αποθήκευσε σε δική του κωδικοσελίδα. Διαλέξτε εκείνη που δείχνει σωστά τα γράμματά του.</translation>
    </message>
    <message>
        <source>Encoding</source>
        <translation>Κωδικοποίηση</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>και %1 ακόμη</translation>
    </message>
    <message>
        <source>%1 was not imported:
%2</source>
        <translation>Το %1 δεν εισήχθη:
%2</translation>
    </message>
    <message>
        <source>%1 gives no words%2; nothing was imported.</source>
        <translation>Το %1 δεν δίνει λέξεις%2· δεν εισήχθη τίποτα.</translation>
    </message>
    <message>
        <source>With the %1 new entries of %2 the list would hold %3, but a word list holds at most %4 entries; nothing was imported.</source>
        <translation>Με τις %1 νέες καταχωρίσεις του %2 η λίστα θα είχε %3, αλλά μια λίστα λέξεων χωράει το πολύ %4 καταχωρίσεις· δεν εισήχθη τίποτα.</translation>
    </message>
    <message>
        <source>Langua&amp;ge</source>
        <translation>&amp;Γλώσσα</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Γλώσσα</translation>
    </message>
    <message>
        <source>Sa&amp;ve As...</source>
        <translation>Αποθήκευση &amp;ως...</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Αποθήκευση ως</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Αποθήκευση</translation>
    </message>
    <message>
        <source>The words of this list mix scripts whose letters look alike (Latin A, Greek Α, Cyrillic А), as in “%1”. The list was saved; the board shows the letters of each script on a row of their own, but a child may still take one for another.</source>
        <extracomment>After a save. %1 is a word of the list. The three letters in brackets are a Latin A, a Greek Alpha and a Cyrillic A: keep them as they are.</extracomment>
        <translation>Οι λέξεις αυτής της λίστας ανακατεύουν γραφές με γράμματα που μοιάζουν (λατινικό A, ελληνικό Α, κυριλλικό А), όπως στο «%1». Η λίστα αποθηκεύτηκε· ο πίνακας δείχνει τα γράμματα κάθε γραφής σε δική τους σειρά, αλλά ένα παιδί μπορεί και πάλι να τα μπερδέψει.</translation>
    </message>
    <message>
        <source>The words of this list mix scripts whose letters look alike (Latin A, Greek Α, Cyrillic А), as in “%1” and “%2”. The list was saved; the board shows the letters of each script on a row of their own, but a child may still take one for another.</source>
        <extracomment>After a save. %1 and %2 are words of the list. The three letters in brackets are a Latin A, a Greek Alpha and a Cyrillic A: keep them as they are.</extracomment>
        <translation>Οι λέξεις αυτής της λίστας ανακατεύουν γραφές με γράμματα που μοιάζουν (λατινικό A, ελληνικό Α, κυριλλικό А), όπως στο «%1» και «%2». Η λίστα αποθηκεύτηκε· ο πίνακας δείχνει τα γράμματα κάθε γραφής σε δική τους σειρά, αλλά ένα παιδί μπορεί και πάλι να τα μπερδέψει.</translation>
    </message>
</context>
<context>
    <name>DialogPrompter</name>
    <message>
        <source>Preview</source>
        <translation>Προεπισκόπηση</translation>
    </message>
</context>
<context>
    <name>EditMathForm</name>
    <message>
        <source>Add Math Funtions To List</source>
        <translation>Προσθήκη πράξεων στη λίστα</translation>
    </message>
    <message>
        <source>&amp;Additon</source>
        <translation>&amp;Πρόσθεση</translation>
    </message>
    <message>
        <source>&amp;Subtraction</source>
        <translation>Α&amp;φαίρεση</translation>
    </message>
    <message>
        <source>&amp;Multiplication</source>
        <translation>Πολλαπλασια&amp;σμός</translation>
    </message>
    <message>
        <source>&amp;Division</source>
        <translation>&amp;Διαίρεση</translation>
    </message>
    <message>
        <source>Numbers &amp;from</source>
        <translation>Αριθμοί α&amp;πό</translation>
    </message>
    <message>
        <source>Numbers from</source>
        <translation>Αριθμοί από</translation>
    </message>
    <message>
        <source>The first number of the range</source>
        <translation>Ο πρώτος αριθμός του εύρους</translation>
    </message>
    <message>
        <source>&amp;to</source>
        <translation>έ&amp;ως</translation>
    </message>
    <message>
        <source>to</source>
        <translation>έως</translation>
    </message>
    <message>
        <source>The last number of the range</source>
        <translation>Ο τελευταίος αριθμός του εύρους</translation>
    </message>
    <message>
        <source>&amp;Include all possible combinations in this range..</source>
        <translation>&amp;Όλοι οι δυνατοί συνδυασμοί αυτού του εύρους.</translation>
    </message>
    <message>
        <source>&amp;Randomly generate </source>
        <translation>&amp;Τυχαία δημιουργία </translation>
    </message>
    <message>
        <source>Randomly generate</source>
        <translation>Τυχαία δημιουργία</translation>
    </message>
    <message>
        <source>combinations from this range for each selected operation.</source>
        <translation>συνδυασμών από αυτό το εύρος για κάθε επιλεγμένη πράξη.</translation>
    </message>
    <message>
        <source>combinations from this </source>
        <translation>συνδυασμών από αυτό </translation>
    </message>
    <message>
        <source>range for each selected operation.</source>
        <translation>το εύρος για κάθε επιλεγμένη πράξη.</translation>
    </message>
    <message>
        <source>Allow &amp;negative answers for subtraction</source>
        <translation>Να επιτρέπονται &amp;αρνητικά αποτελέσματα στην αφαίρεση</translation>
    </message>
    <message>
        <source>Allow fra&amp;ctions in answers for division</source>
        <translation>Να επιτρέπονται &amp;κλάσματα στα αποτελέσματα της διαίρεσης</translation>
    </message>
    <message>
        <source>Add F&amp;unctions</source>
        <translation>Προσθήκη π&amp;ράξεων</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Άκυρο</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Βοήθεια</translation>
    </message>
    <message>
        <source>Please enter a number</source>
        <translation>Γράψε έναν αριθμό</translation>
    </message>
</context>
<context>
    <name>EndScreenWindow</name>
    <message>
        <source>Hangman</source>
        <translation>Κρεμάλα</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>File not found: %1</source>
        <translation>Το αρχείο δεν βρέθηκε: %1</translation>
    </message>
    <message>
        <source>Subscript out of range</source>
        <translation>Δείκτης εκτός ορίων</translation>
    </message>
    <message>
        <source>Cancel was selected.</source>
        <translation>Επιλέχθηκε Άκυρο.</translation>
    </message>
    <message>
        <source>Path/File access error: %1 (%2)</source>
        <translation>Σφάλμα πρόσβασης σε διαδρομή/αρχείο: %1 (%2)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>FileStamp</name>
    <message>
        <source>%1 has been changed by another program since it was opened here.

Write the words shown here over it? Choose No to keep the other version; the words shown here then stay unsaved.</source>
        <translation>Το %1 άλλαξε από άλλο πρόγραμμα αφότου άνοιξε εδώ.

Να γραφτούν από πάνω του οι λέξεις που φαίνονται εδώ; Διάλεξε Όχι για να κρατήσεις την άλλη εκδοχή· οι λέξεις που φαίνονται εδώ μένουν τότε αναποθήκευτες.</translation>
    </message>
</context>
<context>
    <name>GallowsPicture</name>
    <message>
        <source>Gallows</source>
        <translation>Κρεμάλα</translation>
    </message>
    <message>
        <source>%1 of %2 parts drawn</source>
        <translation>Ζωγραφίστηκαν %1 από %2 κομμάτια</translation>
    </message>
</context>
<context>
    <name>GameBoard</name>
    <message>
        <source>Your word list has less than 2 words. You must select a word list with at least 2 words to play the game.</source>
        <translation>Η λίστα σου έχει λιγότερες από 2 λέξεις. Πρέπει να διαλέξεις λίστα με τουλάχιστον 2 λέξεις για να παίξεις.</translation>
    </message>
    <message>
        <source>Error in word list. Please select a different word list.</source>
        <translation>Σφάλμα στη λίστα λέξεων. Διάλεξε άλλη λίστα.</translation>
    </message>
    <message>
        <source>Not a number: OK leaves the setting as it is.</source>
        <translation>Δεν είναι αριθμός: το OK αφήνει τη ρύθμιση όπως είναι.</translation>
    </message>
    <message>
        <source>At most 10: the gallows has ten parts. OK sets 10, the hint always offered.</source>
        <translation>Το πολύ 10: η κρεμάλα έχει δέκα κομμάτια. Το OK βάζει 10, η υπόδειξη προσφέρεται πάντα.</translation>
    </message>
    <message>
        <source>At least 0: OK sets 0, which turns hints off.</source>
        <translation>Τουλάχιστον 0: το OK βάζει 0, που κλείνει τις υποδείξεις.</translation>
    </message>
    <message>
        <source>How many guesses remaining when hints are enabled? (0 disables hints, for 10 they are always enabled)</source>
        <translation>Με πόσες προσπάθειες να απομένουν θα εμφανίζονται οι υποδείξεις; (το 0 τις κλείνει, με 10 είναι πάντα ανοιχτές)</translation>
    </message>
    <message>
        <source>The letters on the board have changed, so a new word has been chosen.</source>
        <translation>Τα γράμματα στο ταμπλό άλλαξαν, γι&apos; αυτό διαλέχτηκε νέα λέξη.</translation>
    </message>
</context>
<context>
    <name>GameRules</name>
    <message>
        <source>No hint in database for this word.</source>
        <translation>Δεν υπάρχει υπόδειξη για αυτή τη λέξη στη λίστα.</translation>
    </message>
</context>
<context>
    <name>HelpBook</name>
    <message>
        <source>it is not a regular file</source>
        <translation>δεν είναι κανονικό αρχείο</translation>
    </message>
    <message>
        <source>it is too large to be a help file</source>
        <translation>είναι πολύ μεγάλο για αρχείο βοήθειας</translation>
    </message>
    <message>
        <source>it has no contents page</source>
        <translation>δεν έχει σελίδα περιεχομένων</translation>
    </message>
</context>
<context>
    <name>HelpBundle</name>
    <message>
        <source>the header</source>
        <translation>η κεφαλίδα</translation>
    </message>
    <message>
        <source>the tree of files</source>
        <translation>το δέντρο των αρχείων</translation>
    </message>
    <message>
        <source>a name</source>
        <translation>ένα όνομα</translation>
    </message>
    <message>
        <source>a file</source>
        <translation>ένα αρχείο</translation>
    </message>
    <message>
        <source>it is not a sound help file: %1</source>
        <translation>δεν είναι ακέραιο αρχείο βοήθειας: %1</translation>
    </message>
    <message>
        <source>%1 lies outside the file</source>
        <translation>το %1 βρίσκεται έξω από το αρχείο</translation>
    </message>
    <message>
        <source>a file or folder has no usable name</source>
        <translation>ένα αρχείο ή φάκελος δεν έχει χρήσιμο όνομα</translation>
    </message>
    <message>
        <source>it does not start as one</source>
        <translation>δεν ξεκινά σαν αρχείο βοήθειας</translation>
    </message>
    <message>
        <source>version %1 is not one that is read</source>
        <translation>η έκδοση %1 δεν διαβάζεται</translation>
    </message>
    <message>
        <source>its header points into itself</source>
        <translation>η κεφαλίδα του δείχνει μέσα στον εαυτό της</translation>
    </message>
    <message>
        <source>it has no folder at its root</source>
        <translation>δεν έχει φάκελο στη ρίζα του</translation>
    </message>
    <message>
        <source>a folder&apos;s files lie outside its tree</source>
        <translation>τα αρχεία ενός φακέλου βρίσκονται έξω από το δέντρο του</translation>
    </message>
    <message>
        <source>it holds more files than any help</source>
        <translation>έχει περισσότερα αρχεία από κάθε βοήθεια</translation>
    </message>
    <message>
        <source>a file belongs to two folders</source>
        <translation>ένα αρχείο ανήκει σε δύο φακέλους</translation>
    </message>
    <message>
        <source>a file&apos;s name is longer than any in a help file</source>
        <translation>ένα όνομα αρχείου είναι μεγαλύτερο από κάθε όνομα σε αρχείο βοήθειας</translation>
    </message>
    <message>
        <source>%1 is marked in a way that is not read</source>
        <translation>το %1 είναι σημαδεμένο με τρόπο που δεν διαβάζεται</translation>
    </message>
    <message>
        <source>%1 is compressed</source>
        <translation>το %1 είναι συμπιεσμένο</translation>
    </message>
    <message>
        <source>its files share their bytes</source>
        <translation>τα αρχεία του μοιράζονται τα ίδια bytes</translation>
    </message>
    <message>
        <source>it holds two files named %1</source>
        <translation>έχει δύο αρχεία με το όνομα %1</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>The help could not be found. It was looked for here:
%1</source>
        <translation>Η βοήθεια δεν βρέθηκε. Αναζητήθηκε εδώ:
%1</translation>
    </message>
    <message>
        <source>The help could not be opened: %1 is damaged or is not this program&apos;s help.</source>
        <translation>Η βοήθεια δεν άνοιξε: το %1 είναι κατεστραμμένο ή δεν είναι η βοήθεια αυτού του προγράμματος.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Tamblor Hangman Help</source>
        <translation>Βοήθεια του Tamblor Hangman</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Σελίδα βοήθειας</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Πλοήγηση</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Πίσω</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Εμπρός</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>Περιε&amp;χόμενα</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Κλείσιμο</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Keywords</source>
        <translation>Λέξεις-κλειδιά</translation>
    </message>
    <message>
        <source>&amp;Type a word to look for:</source>
        <translation>&amp;Γράψε μια λέξη για αναζήτηση:</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>Ευρε&amp;τήριο</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Αναζήτηση</translation>
    </message>
    <message>
        <source>Pages found</source>
        <translation>Σελίδες που βρέθηκαν</translation>
    </message>
    <message>
        <source>&amp;Find pages with the words:</source>
        <translation>&amp;Βρες σελίδες με τις λέξεις:</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>Ανα&amp;ζήτηση</translation>
    </message>
    <message>
        <source>No page has all of these words.</source>
        <translation>Καμία σελίδα δεν έχει όλες αυτές τις λέξεις.</translation>
    </message>
</context>
<context>
    <name>HintBox</name>
    <message>
        <source>Tamblor Hangman</source>
        <translation>Tamblor Hangman</translation>
    </message>
</context>
<context>
    <name>Kvtml</name>
    <message>
        <source>%1, line %2: more than %3 bytes without markup; a word list holds no text so long</source>
        <translation>%1, γραμμή %2: πάνω από %3 bytes χωρίς σήμανση· μια λίστα λέξεων δεν έχει τόσο μεγάλο κείμενο</translation>
    </message>
    <message>
        <source>the document type declares entities; a KVTML document declares none</source>
        <translation>η δήλωση τύπου εγγράφου δηλώνει οντότητες· ένα έγγραφο KVTML δεν δηλώνει καμία</translation>
    </message>
    <message>
        <source>%1, line %2: not UTF-8 text, though the document says it is</source>
        <translation>%1, γραμμή %2: δεν είναι κείμενο UTF-8, αν και το έγγραφο λέει ότι είναι</translation>
    </message>
    <message>
        <source>not well-formed XML: %1</source>
        <translation>μη καλά σχηματισμένο XML: %1</translation>
    </message>
    <message>
        <source>%1 is not KVTML</source>
        <translation>το %1 δεν είναι KVTML</translation>
    </message>
    <message>
        <source>%1, line %2: %3</source>
        <translation>%1, γραμμή %2: %3</translation>
    </message>
    <message>
        <source>elements nested more than %1 deep; no KVTML document nests so deep</source>
        <translation>στοιχεία φωλιασμένα σε βάθος πάνω από %1· κανένα έγγραφο KVTML δεν φωλιάζει τόσο βαθιά</translation>
    </message>
    <message>
        <source>%1 is an XML document of another kind, not KVTML</source>
        <translation>το %1 είναι έγγραφο XML άλλου είδους, όχι KVTML</translation>
    </message>
    <message>
        <source>%1 is KVTML of version %2; versions 1 and 2 are read</source>
        <translation>το %1 είναι KVTML έκδοσης %2· διαβάζονται οι εκδόσεις 1 και 2</translation>
    </message>
    <message>
        <source>a text of more than %1 characters; a word list holds none so long</source>
        <translation>κείμενο πάνω από %1 χαρακτήρες· μια λίστα λέξεων δεν έχει τόσο μεγάλο</translation>
    </message>
    <message>
        <source>entry %1 is one more than a word list holds: at most %2 entries</source>
        <translation>η καταχώριση %1 είναι μία παραπάνω από όσες χωράει μια λίστα: το πολύ %2 καταχωρίσεις</translation>
    </message>
    <message>
        <source>%1 names no translation</source>
        <translation>το %1 δεν ονομάζει καμία μετάφραση</translation>
    </message>
    <message>
        <source>%1 has no translation &quot;%2&quot;; it has %3</source>
        <translation>το %1 δεν έχει μετάφραση «%2»· έχει %3</translation>
    </message>
    <message>
        <source>none</source>
        <translation>καμία</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Λέξη</translation>
    </message>
</context>
<context>
    <name>LanguageDialog</name>
    <message>
        <source>Switch Application Language</source>
        <translation>Αλλαγή γλώσσας του προγράμματος</translation>
    </message>
    <message>
        <source>&amp;Language of the program:</source>
        <translation>&amp;Γλώσσα του προγράμματος:</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>Γλώσσες</translation>
    </message>
    <message>
        <source>The desktop&apos;s language</source>
        <translation>Η γλώσσα της επιφάνειας εργασίας</translation>
    </message>
    <message>
        <source>The new language is used the next time Tamblor Hangman starts.</source>
        <translation>Η νέα γλώσσα ισχύει από την επόμενη εκκίνηση του Tamblor Hangman.</translation>
    </message>
</context>
<context>
    <name>LeavingQuestion</name>
    <message>
        <source>Do you really want to exit without saving changes?</source>
        <translation>Θέλεις σίγουρα να βγεις χωρίς να αποθηκεύσεις τις αλλαγές;</translation>
    </message>
    <message>
        <source>The word list could not be saved.

%1

Do you want to save the words under another name?</source>
        <translation>Η λίστα λέξεων δεν αποθηκεύτηκε.

%1

Θέλεις να αποθηκεύσεις τις λέξεις με άλλο όνομα;</translation>
    </message>
    <message>
        <source>%1 is not a file. Choose another name.</source>
        <translation>Το %1 δεν είναι αρχείο. Διάλεξε άλλο όνομα.</translation>
    </message>
    <message>
        <source>%1 already exists. Do you want to replace it?</source>
        <translation>Το %1 υπάρχει ήδη. Θέλεις να αντικατασταθεί;</translation>
    </message>
</context>
<context>
    <name>LetterTile</name>
    <message>
        <source>right guess</source>
        <translation>σωστή μαντεψιά</translation>
    </message>
    <message>
        <source>wrong guess</source>
        <translation>λάθος μαντεψιά</translation>
    </message>
    <message>
        <source>not guessed</source>
        <translation>δεν μαντεύτηκε</translation>
    </message>
</context>
<context>
    <name>ListChecker</name>
    <message>
        <source>header: the longest word length (line 1) is not a number</source>
        <translation>κεφαλίδα: το μεγαλύτερο μήκος λέξης (γραμμή 1) δεν είναι αριθμός</translation>
    </message>
    <message>
        <source>header: the longest word length is %1, above %2, so the game warns that the list holds words longer than %2 characters each time it loads it</source>
        <translation>κεφαλίδα: το μεγαλύτερο μήκος λέξης είναι %1, πάνω από %2, γι&apos; αυτό το παιχνίδι προειδοποιεί σε κάθε φόρτωση ότι η λίστα έχει λέξεις πάνω από %2 χαρακτήρες</translation>
    </message>
    <message>
        <source>header: the longest definition length (line 2) is not a number</source>
        <translation>κεφαλίδα: το μεγαλύτερο μήκος ορισμού (γραμμή 2) δεν είναι αριθμός</translation>
    </message>
    <message>
        <source>header: the entry count (line 3) is not a number, so the game takes the list for empty and refuses to play it</source>
        <translation>κεφαλίδα: το πλήθος καταχωρίσεων (γραμμή 3) δεν είναι αριθμός, γι&apos; αυτό το παιχνίδι θεωρεί τη λίστα άδεια και δεν την παίζει</translation>
    </message>
    <message>
        <source>header: the entry count is %1, below zero, so the game takes the list for empty and refuses to play it</source>
        <translation>κεφαλίδα: το πλήθος καταχωρίσεων είναι %1, κάτω από το μηδέν, γι&apos; αυτό το παιχνίδι θεωρεί τη λίστα άδεια και δεν την παίζει</translation>
    </message>
    <message>
        <source>header: the entry count is %1, and the game refuses a list of fewer than 2 words</source>
        <translation>κεφαλίδα: το πλήθος καταχωρίσεων είναι %1, και το παιχνίδι δεν δέχεται λίστα με λιγότερες από 2 λέξεις</translation>
    </message>
    <message>
        <source>header: entry count %1 but the file holds %2; the game can draw the %3</source>
        <translation>κεφαλίδα: πλήθος καταχωρίσεων %1 αλλά το αρχείο έχει %2· το παιχνίδι μπορεί να τραβήξει %3</translation>
    </message>
    <message>
        <source>1 pair</source>
        <translation>1 ζεύγος</translation>
    </message>
    <message>
        <source>%1 pairs</source>
        <translation>%1 ζεύγη</translation>
    </message>
    <message>
        <source>empty entry</source>
        <translation>κενή καταχώριση</translation>
    </message>
    <message>
        <source>%1 empty entries</source>
        <translation>%1 κενές καταχωρίσεις</translation>
    </message>
    <message>
        <source>header: entry count %1 but the file holds %2; the game never plays the last %3</source>
        <translation>κεφαλίδα: πλήθος καταχωρίσεων %1 αλλά το αρχείο έχει %2· το παιχνίδι δεν παίζει ποτέ τις τελευταίες %3</translation>
    </message>
    <message>
        <source>one</source>
        <translation>μία</translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>word</source>
        <translation>λέξη</translation>
    </message>
    <message>
        <source>definition</source>
        <translation>ορισμός</translation>
    </message>
    <message>
        <source>entry %1: the %2 has %3 characters; a word list holds texts of at most %4</source>
        <translation>καταχώριση %1: το πεδίο %2 έχει %3 χαρακτήρες· μια λίστα λέξεων έχει κείμενα το πολύ %4</translation>
    </message>
    <message>
        <source>entry %1: the word is empty</source>
        <translation>καταχώριση %1: η λέξη είναι κενή</translation>
    </message>
    <message>
        <source>entry %1: %2 has %3 characters; the game plays words of at most %4</source>
        <translation>καταχώριση %1: το %2 έχει %3 χαρακτήρες· το παιχνίδι παίζει λέξεις το πολύ %4</translation>
    </message>
    <message>
        <source>entry %1: %2 has no letter and no digit; no game can guess it</source>
        <translation>καταχώριση %1: το %2 δεν έχει γράμμα ούτε ψηφίο· κανένα παιχνίδι δεν μπορεί να το μαντέψει</translation>
    </message>
    <message>
        <source>duplicate word %1 at entries %2</source>
        <translation>διπλή λέξη %1 στις καταχωρίσεις %2</translation>
    </message>
    <message>
        <source>line %1: byte 0x%2 is not a Windows-1252 character</source>
        <translation>γραμμή %1: το byte 0x%2 δεν είναι χαρακτήρας Windows-1252</translation>
    </message>
    <message>
        <source>the file&apos;s text looks like UTF-8, not Windows-1252: accented letters will show as two or three wrong characters (import a UTF-8 text with &apos;hangman-wordlist import&apos;)</source>
        <translation>το κείμενο του αρχείου μοιάζει με UTF-8, όχι Windows-1252: τα τονισμένα γράμματα θα φαίνονται ως δύο ή τρεις λάθος χαρακτήρες (εισαγάγετε κείμενο UTF-8 με το «hangman-wordlist import»)</translation>
    </message>
    <message>
        <source>the words mix scripts whose letters look alike (Latin A, Greek Α, Cyrillic А); the board shows each script&apos;s letters on rows of their own</source>
        <translation>οι λέξεις ανακατεύουν αλφάβητα με γράμματα που μοιάζουν (λατινικό A, ελληνικό Α, κυριλλικό А)· ο πίνακας δείχνει τα γράμματα κάθε αλφαβήτου σε δικές τους σειρές</translation>
    </message>
    <message>
        <source>line %1: byte 0x%2 is not UTF-8; it shows as the replacement character U+FFFD</source>
        <translation>γραμμή %1: το byte 0x%2 δεν είναι UTF-8· εμφανίζεται ως χαρακτήρας αντικατάστασης U+FFFD</translation>
    </message>
</context>
<context>
    <name>ListImport</name>
    <message>
        <source>&quot;%1…&quot; (%2 characters)</source>
        <translation>«%1…» (%2 χαρακτήρες)</translation>
    </message>
    <message>
        <source>%1, line %2: not %3 text</source>
        <translation>%1, γραμμή %2: δεν είναι κείμενο %3</translation>
    </message>
    <message>
        <source>%1, line %2: a double quote opens a field here that is never closed</source>
        <translation>%1, γραμμή %2: ένα εισαγωγικό ανοίγει εδώ πεδίο που δεν κλείνει ποτέ</translation>
    </message>
    <message>
        <source>%1 has one column: each line needs a word, then a tab, a comma or a semicolon, then its definition (a line may leave the definition out when others have one)</source>
        <translation>το %1 έχει μία στήλη: κάθε γραμμή θέλει μια λέξη, μετά στηλοθέτη, κόμμα ή ερωτηματικό, μετά τον ορισμό της (μια γραμμή μπορεί να παραλείψει τον ορισμό όταν άλλες έχουν)</translation>
    </message>
    <message>
        <source> (columns separated by %1s)</source>
        <translation> (στήλες χωρισμένες με %1)</translation>
    </message>
    <message>
        <source>%1, line %2: %3 and %4 are taken for the names of the columns and left out</source>
        <translation>%1, γραμμή %2: τα %3 και %4 θεωρούνται ονόματα στηλών και παραλείπονται</translation>
    </message>
    <message>
        <source>%1, line %2: no word; the line is left out</source>
        <translation>%1, γραμμή %2: καμία λέξη· η γραμμή παραλείπεται</translation>
    </message>
    <message>
        <source>1 line has more than two fields; the fields after the word are taken together as its definition</source>
        <translation>1 γραμμή έχει πάνω από δύο πεδία· τα πεδία μετά τη λέξη παίρνονται μαζί ως ο ορισμός της</translation>
    </message>
    <message>
        <source>%1 lines have more than two fields; the fields after the word are taken together as the definition</source>
        <translation>%1 γραμμές έχουν πάνω από δύο πεδία· τα πεδία μετά τη λέξη παίρνονται μαζί ως ο ορισμός</translation>
    </message>
    <message>
        <source>%1, %2: %3 looks like the name of a column; it is written as an entry</source>
        <translation>%1, %2: το %3 μοιάζει με όνομα στήλης· γράφεται ως καταχώριση</translation>
    </message>
    <message>
        <source> (translation &quot;%1&quot;; left out: %2 marked inactive, %3 without text)</source>
        <translation> (μετάφραση «%1»· παραλείφθηκαν: %2 σημαδεμένες ανενεργές, %3 χωρίς κείμενο)</translation>
    </message>
    <message>
        <source>%1, %2: a double quote in its word or definition is written as an apostrophe; a word list holds no double quote</source>
        <translation>%1, %2: ένα εισαγωγικό στη λέξη ή στον ορισμό γράφεται ως απόστροφος· μια λίστα λέξεων δεν έχει εισαγωγικά</translation>
    </message>
    <message>
        <source>line %1</source>
        <translation>γραμμή %1</translation>
    </message>
    <message>
        <source>entry %1 (line %2)</source>
        <translation>καταχώριση %1 (γραμμή %2)</translation>
    </message>
    <message>
        <source>%1, %2: a text of more than %3 characters; a word list holds none so long</source>
        <translation>%1, %2: κείμενο πάνω από %3 χαρακτήρες· μια λίστα λέξεων δεν έχει τόσο μεγάλο</translation>
    </message>
    <message>
        <source>read as %1</source>
        <translation>διαβάστηκε ως %1</translation>
    </message>
    <message>
        <source>Imported from %1%2:</source>
        <translation>Εισαγωγή από %1%2:</translation>
    </message>
    <message>
        <source>1 entry added.</source>
        <translation>Προστέθηκε 1 καταχώριση.</translation>
    </message>
    <message>
        <source>%1 entries added.</source>
        <translation>Προστέθηκαν %1 καταχωρίσεις.</translation>
    </message>
    <message>
        <source>the first row, taken for the names of the columns</source>
        <translation>η πρώτη γραμμή, που θεωρήθηκε ονόματα στηλών</translation>
    </message>
    <message>
        <source>1 entry the list already has, or the file has twice</source>
        <translation>1 καταχώριση που η λίστα έχει ήδη ή που το αρχείο έχει δύο φορές</translation>
    </message>
    <message>
        <source>%1 entries the list already has, or the file has twice</source>
        <translation>%1 καταχωρίσεις που η λίστα έχει ήδη ή που το αρχείο έχει δύο φορές</translation>
    </message>
    <message>
        <source>1 line without a word</source>
        <translation>1 γραμμή χωρίς λέξη</translation>
    </message>
    <message>
        <source>%1 lines without a word</source>
        <translation>%1 γραμμές χωρίς λέξη</translation>
    </message>
    <message>
        <source>1 entry marked inactive or without text</source>
        <translation>1 καταχώριση σημαδεμένη ανενεργή ή χωρίς κείμενο</translation>
    </message>
    <message>
        <source>%1 entries marked inactive or without text</source>
        <translation>%1 καταχωρίσεις σημαδεμένες ανενεργές ή χωρίς κείμενο</translation>
    </message>
    <message>
        <source>Left out: %1.</source>
        <translation>Παραλείφθηκαν: %1.</translation>
    </message>
    <message>
        <source>1 entry whose double quotes became apostrophes</source>
        <translation>1 καταχώριση της οποίας τα εισαγωγικά έγιναν απόστροφοι</translation>
    </message>
    <message>
        <source>%1 entries whose double quotes became apostrophes</source>
        <translation>%1 καταχωρίσεις των οποίων τα εισαγωγικά έγιναν απόστροφοι</translation>
    </message>
    <message>
        <source>1 entry with a text cut to %2 characters</source>
        <translation>1 καταχώριση με κείμενο κομμένο στους %2 χαρακτήρες</translation>
    </message>
    <message>
        <source>%1 entries with a text cut to %2 characters</source>
        <translation>%1 καταχωρίσεις με κείμενο κομμένο στους %2 χαρακτήρες</translation>
    </message>
    <message>
        <source>Changed to fit a word list: %1.</source>
        <translation>Άλλαξαν για να χωρούν σε λίστα λέξεων: %1.</translation>
    </message>
    <message>
        <source>The new entries are not saved yet: Save keeps them, Cancel leaves them out.</source>
        <translation>Οι νέες καταχωρίσεις δεν έχουν αποθηκευτεί ακόμη: η Αποθήκευση τις κρατά, το Άκυρο τις αφήνει έξω.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Tamblor Hangman</source>
        <translation>Tamblor Hangman</translation>
    </message>
    <message>
        <source>Create New Word List</source>
        <translation>Νέα λίστα λέξεων</translation>
    </message>
    <message>
        <source>Select Word List</source>
        <translation>Επιλογή λίστας λέξεων</translation>
    </message>
    <message>
        <source>Restart Game</source>
        <translation>Νέο παιχνίδι</translation>
    </message>
    <message>
        <source>Enable Hints</source>
        <translation>Ενεργές υποδείξεις</translation>
    </message>
    <message>
        <source>When Shown</source>
        <translation>Πότε εμφανίζεται</translation>
    </message>
    <message>
        <source>Enable Keyboard</source>
        <translation>Ενεργό πληκτρολόγιο</translation>
    </message>
    <message>
        <source>Accented letters count as plain letters</source>
        <translation>Τα τονισμένα γράμματα μετρούν ως απλά</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Πλήρης οθόνη</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Έξοδος</translation>
    </message>
    <message>
        <source>Edit Word List</source>
        <translation>Επεξεργασία λίστας λέξεων</translation>
    </message>
    <message>
        <source>Transfer Words </source>
        <translation>Μεταφορά λέξεων </translation>
    </message>
    <message>
        <source>How To Play </source>
        <translation>Πώς παίζεται </translation>
    </message>
    <message>
        <source>Help Topics</source>
        <translation>Θέματα βοήθειας</translation>
    </message>
    <message>
        <source>Technical Support</source>
        <translation>Τεχνική υποστήριξη</translation>
    </message>
    <message>
        <source>About Tamblor Hangman</source>
        <translation>Σχετικά με το Tamblor Hangman</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Παιχνίδι</translation>
    </message>
    <message>
        <source>Hints</source>
        <translation>Υποδείξεις</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Επεξεργασία</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Βοήθεια</translation>
    </message>
    <message>
        <source>This word list contains words longer than 20 characters. These words will not be used while playing Hangman.</source>
        <translation>Αυτή η λίστα έχει λέξεις πάνω από 20 χαρακτήρες. Αυτές οι λέξεις δεν θα χρησιμοποιηθούν στο παιχνίδι.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Άνοιγμα</translation>
    </message>
    <message>
        <source>Switch Application Language…</source>
        <translation>Αλλαγή γλώσσας του προγράμματος…</translation>
    </message>
</context>
<context>
    <name>OldListConverter</name>
    <message>
        <source>%1 holds %2 records, but a word list holds at most %3; it was not changed</source>
        <translation>Το %1 έχει %2 εγγραφές, αλλά μια λίστα λέξεων χωράει το πολύ %3· δεν άλλαξε</translation>
    </message>
    <message>
        <source>the backup copy could not be written (%1)</source>
        <translation>το αντίγραφο ασφαλείας δεν γράφτηκε (%1)</translation>
    </message>
    <message>
        <source>%1 is a word list of the current format already; it was not changed</source>
        <translation>το %1 είναι ήδη λίστα λέξεων της τρέχουσας μορφής· δεν άλλαξε</translation>
    </message>
</context>
<context>
    <name>PlayersDialog</name>
    <message>
        <source>Players</source>
        <translation>Παίκτες</translation>
    </message>
    <message>
        <source>&amp;Children who play on this computer:</source>
        <translation>&amp;Παιδιά που παίζουν σε αυτόν τον υπολογιστή:</translation>
    </message>
    <message>
        <source>&amp;Add…</source>
        <translation>&amp;Προσθήκη…</translation>
    </message>
    <message>
        <source>&amp;Rename…</source>
        <translation>&amp;Μετονομασία…</translation>
    </message>
    <message>
        <source>Re&amp;move…</source>
        <translation>Α&amp;φαίρεση…</translation>
    </message>
    <message>
        <source>&amp;Play Now</source>
        <translation>Παίξε &amp;τώρα</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Κλείσιμο</translation>
    </message>
    <message>
        <source>The name of the child:</source>
        <translation>Το όνομα του παιδιού:</translation>
    </message>
    <message>
        <source>There is already a player named %1.</source>
        <translation>Υπάρχει ήδη παίκτης με το όνομα %1.</translation>
    </message>
    <message>
        <source>The new name of %1:</source>
        <translation>Το νέο όνομα του/της %1:</translation>
    </message>
    <message>
        <source>Remove %1 and every record of their games? This cannot be undone.</source>
        <translation>Αφαίρεση του/της %1 και κάθε καταγραφής των παιχνιδιών του; Αυτό δεν αναιρείται.</translation>
    </message>
</context>
<context>
    <name>ProgramVersion</name>
    <message>
        <source>Version %1.%2.%3 for %4</source>
        <translation>Έκδοση %1.%2.%3 για %4</translation>
    </message>
</context>
<context>
    <name>ProgressMenu</name>
    <message>
        <source>Players…</source>
        <translation>Παίκτες…</translation>
    </message>
    <message>
        <source>Progress Report…</source>
        <translation>Αναφορά προόδου…</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Παίκτης</translation>
    </message>
</context>
<context>
    <name>ProgressReport</name>
    <message>
        <source>Progress Report</source>
        <translation>Αναφορά προόδου</translation>
    </message>
    <message>
        <source>No games have been recorded yet.</source>
        <translation>Δεν έχουν καταγραφεί ακόμη παιχνίδια.</translation>
    </message>
    <message>
        <source>The class: words most missed</source>
        <translation>Η τάξη: οι λέξεις που χάθηκαν πιο συχνά</translation>
    </message>
    <message>
        <source>No word has been missed.</source>
        <translation>Καμία λέξη δεν χάθηκε.</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Λέξη</translation>
    </message>
    <message>
        <source>Times missed</source>
        <translation>Φορές που χάθηκε</translation>
    </message>
    <message>
        <source>Children</source>
        <translation>Παιδιά</translation>
    </message>
    <message>
        <source>Last missed</source>
        <translation>Τελευταία φορά</translation>
    </message>
    <message>
        <source>Games played: %1, won: %2, lost: %3, given up: %4.</source>
        <translation>Παιχνίδια: %1, νίκες: %2, ήττες: %3, εγκαταλείφθηκαν: %4.</translation>
    </message>
    <message>
        <source>Words missed most</source>
        <translation>Λέξεις που χάθηκαν πιο συχνά</translation>
    </message>
    <message>
        <source>Progress per list, week by week</source>
        <translation>Πρόοδος ανά λίστα, εβδομάδα προς εβδομάδα</translation>
    </message>
    <message>
        <source>week of %1: %2 of %3 won (%4%)</source>
        <translation>εβδομάδα της %1: %2 νίκες στα %3 (%4%)</translation>
    </message>
    <message>
        <source>Computer,Child,List,Word,Result,Wrong guesses,Letters guessed,Played</source>
        <translation>Υπολογιστής,Παιδί,Λίστα,Λέξη,Αποτέλεσμα,Λάθος μαντεψιές,Γράμματα που μαντεύτηκαν,Ημερομηνία</translation>
    </message>
    <message>
        <source>won</source>
        <translation>νίκη</translation>
    </message>
    <message>
        <source>lost</source>
        <translation>ήττα</translation>
    </message>
    <message>
        <source>given up</source>
        <translation>εγκατάλειψη</translation>
    </message>
</context>
<context>
    <name>ProgressReportWindow</name>
    <message>
        <source>Progress Report</source>
        <translation>Αναφορά προόδου</translation>
    </message>
    <message>
        <source>Classroom Folder</source>
        <translation>Φάκελος τάξης</translation>
    </message>
    <message>
        <source>Classroom &amp;folder:</source>
        <translation>&amp;Φάκελος τάξης:</translation>
    </message>
    <message>
        <source>Classroom folder</source>
        <translation>Φάκελος τάξης</translation>
    </message>
    <message>
        <source>None: this computer only</source>
        <translation>Κανένας: μόνο αυτός ο υπολογιστής</translation>
    </message>
    <message>
        <source>&amp;Choose…</source>
        <translation>&amp;Επιλογή…</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Αναφορά</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>Ε&amp;κτύπωση…</translation>
    </message>
    <message>
        <source>Save as P&amp;DF…</source>
        <translation>Αποθήκευση ως P&amp;DF…</translation>
    </message>
    <message>
        <source>Save as &amp;CSV…</source>
        <translation>Αποθήκευση ως &amp;CSV…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Κλείσιμο</translation>
    </message>
    <message>
        <source>This computer&apos;s results could not be written into the classroom folder: %1</source>
        <translation>Τα αποτελέσματα αυτού του υπολογιστή δεν γράφτηκαν στον φάκελο της τάξης: %1</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Αποθήκευση ως PDF</translation>
    </message>
    <message>
        <source>PDF Documents (*.pdf)</source>
        <translation>Έγγραφα PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The report could not be saved as %1.</source>
        <translation>Η αναφορά δεν αποθηκεύτηκε ως %1.</translation>
    </message>
    <message>
        <source>Save as CSV</source>
        <translation>Αποθήκευση ως CSV</translation>
    </message>
    <message>
        <source>CSV Files (*.csv)</source>
        <translation>Αρχεία CSV (*.csv)</translation>
    </message>
</context>
<context>
    <name>ProgressStore</name>
    <message>
        <source>%1 is not a file.</source>
        <translation>Το %1 δεν είναι αρχείο.</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made.</source>
        <translation>ο φάκελος %1 δεν μπορεί να δημιουργηθεί.</translation>
    </message>
    <message>
        <source>the SQLite driver of Qt is not installed.</source>
        <translation>ο οδηγός SQLite του Qt δεν είναι εγκατεστημένος.</translation>
    </message>
    <message>
        <source>the database cannot be read.</source>
        <translation>η βάση δεδομένων δεν διαβάζεται.</translation>
    </message>
    <message>
        <source>it was written by a newer version of the program.</source>
        <translation>γράφτηκε από νεότερη έκδοση του προγράμματος.</translation>
    </message>
    <message>
        <source>The children&apos;s progress cannot be recorded: %1 The game goes on without recording it.</source>
        <translation>Η πρόοδος των παιδιών δεν μπορεί να καταγραφεί: %1 Το παιχνίδι συνεχίζει χωρίς καταγραφή.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Enter a name for the new file</source>
        <translation>Δώσε όνομα για το νέο αρχείο</translation>
    </message>
    <message>
        <source>This copy of the program has no speech. Install the packages speech-dispatcher, speech-dispatcher-espeak-ng and qt6-speech-speechd-plugin.</source>
        <translation>Αυτό το αντίγραφο του προγράμματος δεν έχει ομιλία. Εγκατάστησε τα πακέτα speech-dispatcher, speech-dispatcher-espeak-ng και qt6-speech-speechd-plugin.</translation>
    </message>
    <message>
        <source>No voice for the language of this list (%1). Install espeak-ng&apos;s voices for speech-dispatcher: the package speech-dispatcher-espeak-ng.</source>
        <translation>Δεν υπάρχει φωνή για τη γλώσσα αυτής της λίστας (%1). Εγκατάστησε τις φωνές του espeak-ng για το speech-dispatcher: το πακέτο speech-dispatcher-espeak-ng.</translation>
    </message>
    <message>
        <source>The speech service is not running or has no voices. Install the packages speech-dispatcher, speech-dispatcher-espeak-ng and qt6-speech-speechd-plugin, and check that the computer has a sound device.</source>
        <translation>Η υπηρεσία ομιλίας δεν τρέχει ή δεν έχει φωνές. Εγκατάστησε τα πακέτα speech-dispatcher, speech-dispatcher-espeak-ng και qt6-speech-speechd-plugin, και έλεγξε ότι ο υπολογιστής έχει συσκευή ήχου.</translation>
    </message>
</context>
<context>
    <name>ReadAloudControls</name>
    <message>
        <source>Read &amp;Aloud</source>
        <translation>&amp;Ανάγνωση φωναχτά</translation>
    </message>
    <message>
        <source>Say It Again</source>
        <translation>Πες το ξανά</translation>
    </message>
</context>
<context>
    <name>SayAgainButton</name>
    <message>
        <source>Say It Again</source>
        <translation>Πες το ξανά</translation>
    </message>
</context>
<context>
    <name>SorryDialog</name>
    <message>
        <source>SORRY !</source>
        <translation>ΚΡΙΜΑ !</translation>
    </message>
    <message>
        <source>WORD:</source>
        <extracomment>End screen: the word that was not guessed, in capitals like the heading.</extracomment>
        <translation>ΛΕΞΗ:</translation>
    </message>
    <message>
        <source>The word</source>
        <translation>Η λέξη</translation>
    </message>
    <message>
        <source>DEFINITION:</source>
        <extracomment>End screen: the clue of the word, in capitals like the heading.</extracomment>
        <translation>ΟΡΙΣΜΟΣ:</translation>
    </message>
    <message>
        <source>Definition</source>
        <translation>Ορισμός</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TileSet</name>
    <message>
        <source>Letters</source>
        <translation>Γράμματα</translation>
    </message>
    <message>
        <source>Digits</source>
        <translation>Ψηφία</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>The names of the groups of tiles on the board, such as &quot;Letters and digits&quot;.</extracomment>
        <translation>%1 και %2</translation>
    </message>
    <message>
        <source>Latin letters</source>
        <translation>Λατινικά γράμματα</translation>
    </message>
    <message>
        <source>Greek letters</source>
        <translation>Ελληνικά γράμματα</translation>
    </message>
    <message>
        <source>Cyrillic letters</source>
        <translation>Κυριλλικά γράμματα</translation>
    </message>
</context>
<context>
    <name>WelcomeDialog</name>
    <message>
        <source>Welcome to Tamblor Hangman</source>
        <translation>Καλώς ήρθες στο Tamblor Hangman</translation>
    </message>
    <message>
        <source>Welcome to Tamblor Hangman. Before starting, you must open a word list. Select an option below.</source>
        <translation>Καλώς ήρθες στο Tamblor Hangman. Πριν ξεκινήσεις, πρέπει να ανοίξεις μια λίστα λέξεων. Διάλεξε μια επιλογή παρακάτω.</translation>
    </message>
    <message>
        <source>Open the sample word list, %1</source>
        <extracomment>%1 is the file name of the sample list, &quot;WORDS.DAT&quot; or the language&apos;s own list</extracomment>
        <translation>Άνοιγμα της λίστας-δείγματος, %1</translation>
    </message>
    <message>
        <source>Select a word list to open</source>
        <translation>Επιλογή λίστας λέξεων για άνοιγμα</translation>
    </message>
    <message>
        <source>Create a new word list</source>
        <translation>Δημιουργία νέας λίστας λέξεων</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>For a child who cannot read yet: Game &gt; Read Aloud says each letter, the word and what it means, in the language of the list.</source>
        <translation>Για παιδί που δεν ξέρει ακόμη να διαβάζει: το Παιχνίδι &gt; Ανάγνωση φωναχτά λέει κάθε γράμμα, τη λέξη και τι σημαίνει, στη γλώσσα της λίστας.</translation>
    </message>
</context>
<context>
    <name>WhoIsPlayingDialog</name>
    <message>
        <source>Who is playing?</source>
        <translation>Ποιος παίζει;</translation>
    </message>
    <message>
        <source>Names</source>
        <translation>Ονόματα</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Παίξε</translation>
    </message>
</context>
<context>
    <name>WordList</name>
    <message>
        <source>%1 could not be converted to a word list, and it was not changed: %2</source>
        <translation>Το %1 δεν μετατράπηκε σε λίστα λέξεων και δεν άλλαξε: %2</translation>
    </message>
    <message>
        <source>This file does not appear to be in the current word list format. It might be from an older version of Tamblor Hangman or Lexiwend. The software will attempt to automatically update it. A backup copy will be saved as %1. If errors occur after this update, exit the program and restore your old file from %2</source>
        <translation>Αυτό το αρχείο δεν φαίνεται να έχει την τρέχουσα μορφή λίστας λέξεων. Ίσως είναι από παλαιότερη έκδοση του Tamblor Hangman ή του Lexiwend. Το πρόγραμμα θα προσπαθήσει να το ενημερώσει αυτόματα. Ένα αντίγραφο ασφαλείας θα αποθηκευτεί ως %1. Αν εμφανιστούν σφάλματα μετά την ενημέρωση, βγες από το πρόγραμμα και επανάφερε το παλιό αρχείο από το %2</translation>
    </message>
    <message>
        <source>%1 holds bytes that are not UTF-8 text (the first on line %2, byte 0x%3). They show as the replacement character �, and saving the list keeps that character in their place.</source>
        <translation>Το %1 έχει byte που δεν είναι κείμενο UTF-8 (το πρώτο στη γραμμή %2, byte 0x%3). Εμφανίζονται ως χαρακτήρας αντικατάστασης �, και η αποθήκευση της λίστας κρατά αυτόν τον χαρακτήρα στη θέση τους.</translation>
    </message>
</context>
<context>
    <name>WordListBox</name>
    <message>
        <source>Word List</source>
        <extracomment>The list of the words of the file being edited.</extracomment>
        <translation>Λίστα λέξεων</translation>
    </message>
    <message>
        <source>Type the beginning of a word to find it in the list</source>
        <translation>Γράψε την αρχή μιας λέξης για να τη βρεις στη λίστα</translation>
    </message>
</context>
<context>
    <name>WordListFormat</name>
    <message>
        <source>%1 is %2 bytes, too large for a word list: %3</source>
        <translation>το %1 έχει %2 bytes, πολύ μεγάλο για λίστα λέξεων: %3</translation>
    </message>
    <message>
        <source>%1 holds more bytes than a word list can: %2</source>
        <translation>το %1 έχει περισσότερα bytes από όσα χωράει μια λίστα λέξεων: %2</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file</source>
        <translation>το %1 είναι φάκελος, όχι αρχείο</translation>
    </message>
    <message>
        <source>%1 is not a regular file (it is a device, a pipe or a socket); only regular files are read</source>
        <translation>το %1 δεν είναι κανονικό αρχείο (είναι συσκευή, σωλήνας ή υποδοχή)· διαβάζονται μόνο κανονικά αρχεία</translation>
    </message>
    <message>
        <source>%1: the folder does not exist</source>
        <translation>%1: ο φάκελος δεν υπάρχει</translation>
    </message>
    <message>
        <source>%1 changed while it was opened</source>
        <translation>το %1 άλλαξε ενώ άνοιγε</translation>
    </message>
    <message>
        <source>%1 is a folder; nothing was written</source>
        <translation>το %1 είναι φάκελος· δεν γράφτηκε τίποτα</translation>
    </message>
    <message>
        <source>%1 is not a regular file (it is a device, a pipe or a socket); nothing was written</source>
        <translation>το %1 δεν είναι κανονικό αρχείο (είναι συσκευή, σωλήνας ή υποδοχή)· δεν γράφτηκε τίποτα</translation>
    </message>
    <message>
        <source>%1 is not a word list, nor a list of the old fixed-record format; it was not changed</source>
        <translation>το %1 δεν είναι λίστα λέξεων ούτε λίστα της παλιάς μορφής σταθερών εγγραφών· δεν άλλαξε</translation>
    </message>
    <message>
        <source> and 1 other</source>
        <translation> και 1 ακόμη</translation>
    </message>
    <message>
        <source> and %1 others</source>
        <translation> και %1 ακόμη</translation>
    </message>
    <message>
        <source>%1 cannot be saved: the folder %2 does not exist</source>
        <translation>Το %1 δεν αποθηκεύεται: ο φάκελος %2 δεν υπάρχει</translation>
    </message>
    <message>
        <source>%1 cannot be saved: no file can be written in the folder %2 (%3)</source>
        <translation>Το %1 δεν αποθηκεύεται: δεν γράφεται κανένα αρχείο στον φάκελο %2 (%3)</translation>
    </message>
    <message>
        <source>A word list holds at most %1 entries; this one has %2. Delete some entries before saving.</source>
        <translation>Μια λίστα λέξεων χωράει το πολύ %1 καταχωρίσεις· αυτή έχει %2. Σβήσε μερικές καταχωρίσεις πριν την αποθηκεύσεις.</translation>
    </message>
    <message>
        <source>a word list file is at most %1 bytes</source>
        <translation>ένα αρχείο λίστας λέξεων έχει το πολύ %1 byte</translation>
    </message>
    <message>
        <source>%1 is no word list: it holds a field longer than any text of a list (at most 32767 characters, %2 bytes); it was read no further</source>
        <translation>Το %1 δεν είναι λίστα λέξεων: έχει πεδίο μεγαλύτερο από κάθε κείμενο λίστας (το πολύ 32767 χαρακτήρες, %2 byte)· δεν διαβάστηκε παραπέρα</translation>
    </message>
    <message>
        <source>word</source>
        <translation>λέξη</translation>
    </message>
    <message>
        <source>definition</source>
        <translation>ορισμός</translation>
    </message>
    <message>
        <source>Entry %1 cannot be saved: its %2 takes %3 bytes, and a text of a word list takes at most %4 (32767 characters); nothing was written. Shorten it before saving.</source>
        <translation>Η καταχώριση %1 δεν μπορεί να αποθηκευτεί: το κείμενό της (%2) πιάνει %3 byte, και ένα κείμενο λίστας λέξεων πιάνει το πολύ %4 (32767 χαρακτήρες)· δεν γράφτηκε τίποτα. Μίκρυνέ το πριν από την αποθήκευση.</translation>
    </message>
    <message>
        <source>%1 cannot be saved: the list takes %2 bytes, and a word list file is at most %3 bytes (its characters take several bytes each); nothing was written. Delete some entries or shorten their texts.</source>
        <translation>Το %1 δεν μπορεί να αποθηκευτεί: η λίστα πιάνει %2 byte, και ένα αρχείο λίστας λέξεων έχει το πολύ %3 byte (οι χαρακτήρες της πιάνουν ο καθένας πολλά byte)· δεν γράφτηκε τίποτα. Διάγραψε μερικές καταχωρίσεις ή μίκρυνε τα κείμενά τους.</translation>
    </message>
</context>
<context>
    <name>WordListFormat::ListStream</name>
    <message>
        <source>%1 is no word list: it holds more than %2 entries, the most a list holds; it was read no further</source>
        <translation>Το %1 δεν είναι λίστα λέξεων: έχει πάνω από %2 καταχωρίσεις, περισσότερες απ’ όσες χωράει μια λίστα· δεν διαβάστηκε παραπέρα</translation>
    </message>
</context>
<context>
    <name>WordListTool</name>
    <message>
        <source>%1, %2: %3 has more than %4 characters; the game never plays it</source>
        <translation>%1, %2: το %3 έχει πάνω από %4 χαρακτήρες· το παιχνίδι δεν το παίζει ποτέ</translation>
    </message>
    <message>
        <source>%1, %2: %3 has no letter and no digit; no game can guess it</source>
        <translation>%1, %2: το %3 δεν έχει γράμμα ούτε ψηφίο· κανένα παιχνίδι δεν μπορεί να το μαντέψει</translation>
    </message>
    <message>
        <source>%1, %2: %3 is the word of %4 again</source>
        <translation>%1, %2: το %3 είναι πάλι η λέξη του %4</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>τυπική είσοδος</translation>
    </message>
    <message>
        <source>%1 exists; give --force to replace it</source>
        <translation>το %1 υπάρχει· δώσε --force για να αντικατασταθεί</translation>
    </message>
    <message>
        <source>bad separator %1: --separator takes tab, comma or semicolon</source>
        <translation>λάθος διαχωριστικό %1: το --separator θέλει tab, comma ή semicolon</translation>
    </message>
    <message>
        <source>--separator tells how the columns of a table are separated; %1 is a KVTML document</source>
        <translation>το --separator λέει πώς χωρίζονται οι στήλες ενός πίνακα· το %1 είναι έγγραφο KVTML</translation>
    </message>
    <message>
        <source>--translation chooses a translation of a KVTML document; %1 is a text</source>
        <translation>το --translation διαλέγει μετάφραση εγγράφου KVTML· το %1 είναι κείμενο</translation>
    </message>
    <message>
        <source>nothing was written to %1</source>
        <translation>δεν γράφτηκε τίποτα στο %1</translation>
    </message>
    <message>
        <source>%1 gives no words%2; nothing was written</source>
        <translation>το %1 δεν δίνει λέξεις%2· δεν γράφτηκε τίποτα</translation>
    </message>
    <message>
        <source>This word list does not contain any words. It will not be saved.</source>
        <translation>Αυτή η λίστα δεν έχει καμία λέξη. Δεν θα αποθηκευτεί.</translation>
    </message>
    <message>
        <source>%1 holds %2 words, but a word list holds at most %3; nothing was written</source>
        <translation>το %1 έχει %2 λέξεις, αλλά μια λίστα λέξεων χωράει το πολύ %3· δεν γράφτηκε τίποτα</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>δεν γράφεται το %1: %2</translation>
    </message>
    <message>
        <source>%1: %2 written</source>
        <translation>%1: γράφτηκαν %2</translation>
    </message>
    <message>
        <source>1 entry</source>
        <translation>1 καταχώριση</translation>
    </message>
    <message>
        <source>%1 entries</source>
        <translation>%1 καταχωρίσεις</translation>
    </message>
    <message>
        <source>replace LIST.DAT if it exists</source>
        <translation>αντικατάσταση της ΛΙΣΤΑ.DAT αν υπάρχει</translation>
    </message>
    <message>
        <source>what separates the columns of a table</source>
        <translation>τι χωρίζει τις στήλες ενός πίνακα</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>the KVTML translation to import</source>
        <translation>η μετάφραση KVTML που εισάγεται</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>0 (not a number)</source>
        <translation>0 (δεν είναι αριθμός)</translation>
    </message>
    <message>
        <source>Longest word length: %1</source>
        <translation>Μεγαλύτερο μήκος λέξης: %1</translation>
    </message>
    <message>
        <source>Longest definition length: %1</source>
        <translation>Μεγαλύτερο μήκος ορισμού: %1</translation>
    </message>
    <message>
        <source>Entry count: %1</source>
        <translation>Πλήθος καταχωρίσεων: %1</translation>
    </message>
    <message>
        <source>Pairs in the file: %1</source>
        <translation>Ζεύγη στο αρχείο: %1</translation>
    </message>
    <message>
        <source>(not a number)</source>
        <translation>(δεν είναι αριθμός)</translation>
    </message>
    <message>
        <source>%1: current word list format</source>
        <translation>%1: τρέχουσα μορφή λίστας λέξεων</translation>
    </message>
    <message>
        <source>header: longest word %1, longest definition %2, entry count %3; %4 in the file</source>
        <translation>κεφαλίδα: μεγαλύτερη λέξη %1, μεγαλύτερος ορισμός %2, πλήθος καταχωρίσεων %3· %4 στο αρχείο</translation>
    </message>
    <message>
        <source>1 pair</source>
        <translation>1 ζεύγος</translation>
    </message>
    <message>
        <source>%1 pairs</source>
        <translation>%1 ζεύγη</translation>
    </message>
    <message>
        <source>problem: </source>
        <translation>πρόβλημα: </translation>
    </message>
    <message>
        <source>No problems found.</source>
        <translation>Δεν βρέθηκαν προβλήματα.</translation>
    </message>
    <message>
        <source>1 problem found.</source>
        <translation>Βρέθηκε 1 πρόβλημα.</translation>
    </message>
    <message>
        <source>%1 problems found.</source>
        <translation>Βρέθηκαν %1 προβλήματα.</translation>
    </message>
    <message>
        <source>entry %1: a character that KVTML cannot hold (a control character) was left out of its word or definition</source>
        <translation>καταχώριση %1: ένας χαρακτήρας που δεν χωράει στο KVTML (χαρακτήρας ελέγχου) παραλείφθηκε από τη λέξη ή τον ορισμό της</translation>
    </message>
    <message>
        <source>entry %1: a tab in its word or definition was written as a space</source>
        <translation>καταχώριση %1: ένας στηλοθέτης στη λέξη ή στον ορισμό της γράφτηκε ως κενό</translation>
    </message>
    <message>
        <source>%1 is already Windows-1252 text; nothing was changed.</source>
        <translation>το %1 είναι ήδη κείμενο Windows-1252· δεν άλλαξε τίποτα.</translation>
    </message>
    <message>
        <source>%1 holds characters that Windows-1252 cannot: %2; nothing was changed</source>
        <translation>το %1 έχει χαρακτήρες που δεν χωρούν στα Windows-1252: %2· δεν άλλαξε τίποτα</translation>
    </message>
    <message>
        <source>Converted %1 to Windows-1252 text</source>
        <translation>Το %1 μετατράπηκε σε κείμενο Windows-1252</translation>
    </message>
    <message>
        <source>convert rewrites a file in place; it does not read standard input</source>
        <translation>το convert ξαναγράφει ένα αρχείο στη θέση του· δεν διαβάζει την τυπική είσοδο</translation>
    </message>
    <message>
        <source>%1 is already in the current format; nothing was changed.</source>
        <translation>το %1 έχει ήδη την τρέχουσα μορφή· δεν άλλαξε τίποτα.</translation>
    </message>
    <message>
        <source>converting %1 failed, and it was not changed: %2</source>
        <translation>η μετατροπή του %1 απέτυχε, και δεν άλλαξε: %2</translation>
    </message>
    <message>
        <source>Converted %1 to the current format; the old file is kept in %2</source>
        <translation>Το %1 μετατράπηκε στην τρέχουσα μορφή· το παλιό αρχείο κρατήθηκε στο %2</translation>
    </message>
    <message>
        <source>print the header numbers and every entry as read</source>
        <translation>εμφανίζει τους αριθμούς της κεφαλίδας και κάθε καταχώριση όπως διαβάστηκαν</translation>
    </message>
    <message>
        <source>print JSON</source>
        <translation>έξοδος JSON</translation>
    </message>
    <message>
        <source>report problems a game meets: header numbers, too few words,
long words, words with nothing to guess (no letter, no digit),
texts longer than a list holds, duplicates, text that is not
Windows-1252</source>
        <translation>αναφέρει προβλήματα που συναντά ένα παιχνίδι: αριθμούς κεφαλίδας, πολύ
λίγες λέξεις, μεγάλες λέξεις, λέξεις χωρίς τίποτα να μαντέψεις (ούτε
γράμμα ούτε ψηφίο), κείμενα μεγαλύτερα από όσα χωράει μια λίστα,
διπλότυπα, κείμενο που δεν είναι Windows-1252</translation>
    </message>
    <message>
        <source>print the list as UTF-8 lines &quot;word&lt;TAB&gt;definition&quot;; a tab
inside a word or definition is written as a space (with a
warning), since it would split the line on import. --kvtml
prints a KVTML 2 document instead: one translation, the
definitions as comments; a control character, which XML cannot
hold, is left out (with a warning)</source>
        <translation>εμφανίζει τη λίστα ως γραμμές UTF-8 «λέξη&lt;TAB&gt;ορισμός»· ένας στηλοθέτης
μέσα σε λέξη ή ορισμό γράφεται ως κενό (με προειδοποίηση), αφού θα
έσπαγε τη γραμμή στην εισαγωγή. Το --kvtml εμφανίζει αντί γι&apos; αυτό
έγγραφο KVTML 2: μία μετάφραση, οι ορισμοί ως σχόλια· ένας χαρακτήρας
ελέγχου, που δεν χωράει στο XML, παραλείπεται (με προειδοποίηση)</translation>
    </message>
    <message>
        <source>print KVTML</source>
        <translation>έξοδος KVTML</translation>
    </message>
    <message>
        <source>convert a list of the old fixed-record format in place, as the
game does, keeping the old file as the backup named below; a
file that is not an old list is refused and not changed.
--windows-1252 rewrites a list saved as UTF-8 in Windows-1252,
for older copies of the program, when that holds all its
characters (else it names those it cannot and changes nothing)</source>
        <translation>μετατρέπει στη θέση της μια λίστα της παλιάς μορφής σταθερών εγγραφών,
όπως το κάνει το παιχνίδι, και κρατά το παλιό αρχείο ως το αντίγραφο
ασφαλείας που ονομάζεται παρακάτω· ένα αρχείο που δεν είναι παλιά λίστα
απορρίπτεται και δεν αλλάζει. Το --windows-1252 ξαναγράφει σε
Windows-1252 μια λίστα αποθηκευμένη σε UTF-8, για παλαιότερα αντίγραφα
του προγράμματος, όταν αυτό χωράει όλους τους χαρακτήρες της (αλλιώς
ονομάζει όσους δεν χωράει και δεν αλλάζει τίποτα)</translation>
    </message>
    <message>
        <source>rewrite a UTF-8 list in Windows-1252</source>
        <translation>ξαναγράφει μια λίστα UTF-8 σε Windows-1252</translation>
    </message>
    <message>
        <source>Usage: hangman-wordlist COMMAND [OPTIONS] ARGUMENTS

Reads, checks and writes Tamblor Hangman word lists (.DAT files). A FILE to read may be
&quot;-&quot; for standard input; only regular files are read by name.

Commands:
</source>
        <translation>Χρήση: hangman-wordlist ΕΝΤΟΛΗ [ΕΠΙΛΟΓΕΣ] ΟΡΙΣΜΑΤΑ

Διαβάζει, ελέγχει και γράφει λίστες λέξεων του Tamblor Hangman (αρχεία .DAT). Ένα
ΑΡΧΕΙΟ προς ανάγνωση μπορεί να είναι «-» για την τυπική είσοδο· με το όνομά τους
διαβάζονται μόνο κανονικά αρχεία.

Εντολές:
</translation>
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
        <translation>  --help                      εμφανίζει αυτή τη βοήθεια
  --version                   εμφανίζει την έκδοση του προγράμματος

Τα show, export και check δεν αλλάζουν ποτέ αρχείο. Μια μετατροπή κρατά το παλιό αρχείο ως
%1
όπου το κρατά και το παιχνίδι· κάθε μετατροπή αντικαθιστά το αντίγραφο της προηγούμενης.

Κατάσταση εξόδου:
  0  επιτυχία (check: δεν βρέθηκαν προβλήματα)
  1  το check βρήκε προβλήματα
  2  σφάλμα: λάθος ορίσματα, αρχείο που δεν διαβάζεται ή δεν γράφεται, ή αρχείο που
     δεν είναι λίστα λέξεων
  3  το αρχείο έχει την παλιά μορφή σταθερών εγγραφών και δεν άλλαξε
</translation>
    </message>
    <message>
        <source>warning: %1</source>
        <translation>προειδοποίηση: %1</translation>
    </message>
    <message>
        <source>note: %1</source>
        <translation>σημείωση: %1</translation>
    </message>
    <message>
        <source>&quot;%1…&quot; (%2 characters)</source>
        <translation>«%1…» (%2 χαρακτήρες)</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot; (see hangman-wordlist --help)</source>
        <translation>άγνωστη εντολή «%1» (δες hangman-wordlist --help)</translation>
    </message>
    <message>
        <source>unknown option %1 for %2 (see hangman-wordlist --help)</source>
        <translation>άγνωστη επιλογή %1 για το %2 (δες hangman-wordlist --help)</translation>
    </message>
    <message>
        <source>usage: hangman-wordlist %1</source>
        <translation>χρήση: hangman-wordlist %1</translation>
    </message>
    <message>
        <source>%1: no such file</source>
        <translation>%1: δεν υπάρχει τέτοιο αρχείο</translation>
    </message>
    <message>
        <source>%1 is of the old fixed-record format and was not changed; &apos;hangman-wordlist convert&apos; converts it</source>
        <translation>το %1 έχει την παλιά μορφή σταθερών εγγραφών και δεν άλλαξε· το «hangman-wordlist convert» το μετατρέπει</translation>
    </message>
    <message>
        <source>%1 is a symbolic link to a file that does not exist; nothing was written</source>
        <translation>το %1 είναι συμβολικός σύνδεσμος σε αρχείο που δεν υπάρχει· δεν γράφτηκε τίποτα</translation>
    </message>
    <message>
        <source>unknown encoding %1: --encoding takes one of %2</source>
        <translation>άγνωστη κωδικοποίηση %1: το --encoding θέλει μία από %2</translation>
    </message>
    <message>
        <source>--encoding tells how a table is encoded; %1 is a KVTML document, which says so itself</source>
        <translation>το --encoding λέει πώς είναι κωδικοποιημένος ένας πίνακας· το %1 είναι έγγραφο KVTML, που το λέει μόνο του</translation>
    </message>
    <message>
        <source>%1 is not UTF-8 text; if it was saved in a legacy code page, name it with --encoding, as in --encoding %2</source>
        <translation>το %1 δεν είναι κείμενο UTF-8· αν αποθηκεύτηκε σε παλιά κωδικοσελίδα, ονομάστε την με --encoding, όπως --encoding %2</translation>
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
        <translation>γράφει τη ΛΙΣΤΑ.DAT από το ΑΡΧΕΙΟ, με τη σειρά του ΑΡΧΕΙΟΥ: έναν πίνακα
λέξεων και ορισμών (κείμενο με στηλοθέτες ή CSV, όπως τα αποθηκεύουν
τα λογιστικά φύλλα, σε UTF-8, σε UTF-16 με σήμα σειράς byte ή στην
παλιά κωδικοσελίδα που ονομάζει το --encoding: windows-1250 έως 1258,
ISO-8859-1 έως 15· μια πρώτη γραμμή με ονόματα στηλών παραλείπεται) ή
ένα έγγραφο KVTML (έκδοση 2 ή 1), του οποίου οι καταχωρίσεις δίνουν το
κείμενο μιας μετάφρασης ως λέξη και το σχόλιό της ως ορισμό. Οι στήλες
αναγνωρίζονται από το περιεχόμενο· το --separator tab, comma ή
semicolon τις ονομάζει. Το --translation ID διαλέγει μετάφραση KVTML
(προεπιλογή: η πρώτη του αρχείου). Καταχωρίσεις σημαδεμένες ανενεργές
και καταχωρίσεις χωρίς κείμενο παραλείπονται. Κείμενα σε κάθε αλφάβητο
κρατιούνται: μια λίστα που δεν χωράει στα Windows-1252 γράφεται σε
UTF-8. Μια υπάρχουσα ΛΙΣΤΑ.DAT αντικαθίσταται μόνο με --force· ένας
συμβολικός σύνδεσμος που δεν οδηγεί σε αρχείο ποτέ. Προειδοποιεί για
διπλές λέξεις, λέξεις που το παιχνίδι δεν παίζει ποτέ και εισαγωγικά,
που μια λίστα κρατά ως απόστροφους</translation>
    </message>
    <message>
        <source>the legacy code page of a table</source>
        <translation>η παλιά κωδικοσελίδα ενός πίνακα</translation>
    </message>
    <message>
        <source>E</source>
        <translation>E</translation>
    </message>
    <message>
        <source>%1, %2 (set for the list)</source>
        <translation>%1, %2 (ορισμένη για τη λίστα)</translation>
    </message>
    <message>
        <source>%1, %2 (told by its letters)</source>
        <translation>%1, %2 (από τα γράμματά της)</translation>
    </message>
    <message>
        <source>%1, %2 (the desktop&apos;s)</source>
        <translation>%1, %2 (της επιφάνειας εργασίας)</translation>
    </message>
    <message>
        <source>Language: %1</source>
        <translation>Γλώσσα: %1</translation>
    </message>
</context>
<context>
    <name>WordPanel</name>
    <message>
        <source>Word</source>
        <extracomment>The word on the board being guessed, letter by letter.</extracomment>
        <translation>Λέξη</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Tamblor Hangman</source>
        <translation>Tamblor Hangman</translation>
    </message>
</context>
</TS>
