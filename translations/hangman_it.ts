<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>AboutForm</name>
    <message>
        <source>About Tamblor Hangman</source>
        <translation>Informazioni su Tamblor Hangman</translation>
    </message>
    <message>
        <source>Program icon</source>
        <translation>Icona del programma</translation>
    </message>
    <message>
        <source>Tamblor Hangman</source>
        <translation>Tamblor Hangman</translation>
    </message>
    <message>
        <source>Copyright © 2026 Zentaric. This program is free software under the GNU General Public License, version 3 or later; it comes with no warranty.</source>
        <translation>Copyright © 2026 Zentaric. Questo programma è software libero distribuito con la GNU General Public License, versione 3 o successiva; è fornito senza alcuna garanzia.</translation>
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
        <translation>  arithmetic [OPTIONS] LIST.DAT  aggiunge operazioni a LIST.DAT (un elenco nuovo se non
                              esiste): la risposta è la parola («12»), l&apos;operazione la
                              definizione («3 x 4»); l&apos;elenco è salvato in ordine di
                              inserimento. Il gioco gioca un elenco così con tessere
                              di cifre; la sua pagina di guida «Elenchi di calcoli»
                              (Aiuto nel gioco, o F1 nella finestra Aggiungi funzioni
                              matematiche dell&apos;editor) spiega di più
      --addition, --subtraction, --multiplication, --division
                              le operazioni da creare (tutte e quattro se nessuna è
                              indicata)
      --from N, --to N        l&apos;intervallo dei due numeri (predefinito da 1 a 10), in
                              qualsiasi ordine; 2.5 conta come 2 e 3.5 come 4
      --all                   tutte le coppie di numeri dell&apos;intervallo (predefinito)
      --random N              N coppie estratte a caso per ogni operazione
      --seed N                estrae le stesse coppie per lo stesso N
      --negative              consente sottrazioni con risultato negativo
      --fractions             consente divisioni con resto («7 ÷ 2» dà «3 1/2»)
</translation>
    </message>
    <message>
        <source>bad range %1 to %2: each end must be a number from -32768 to 32767; nothing was written</source>
        <translation>intervallo errato da %1 a %2: ogni estremo deve essere un numero da -32768 a 32767; non è stato scritto nulla</translation>
    </message>
    <message>
        <source>--all and --random exclude each other; nothing was written</source>
        <translation>--all e --random si escludono a vicenda; non è stato scritto nulla</translation>
    </message>
    <message>
        <source>bad count %1: --random takes a whole number from 1 to %2; nothing was written</source>
        <translation>quantità errata %1: --random vuole un numero intero da 1 a %2; non è stato scritto nulla</translation>
    </message>
    <message>
        <source>bad seed %1: --seed takes a whole number from 0 to 4294967295</source>
        <translation>seme errato %1: --seed vuole un numero intero da 0 a 4294967295</translation>
    </message>
    <message>
        <source>%1 is a folder, not a word list</source>
        <translation>%1 è una cartella, non un elenco di parole</translation>
    </message>
    <message>
        <source>%1 is of the old fixed-record format and was not changed; &apos;hangman-wordlist convert&apos; converts it</source>
        <translation>%1 è nel vecchio formato a record fissi e non è stato modificato; «hangman-wordlist convert» lo converte</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>impossibile leggere %1: %2</translation>
    </message>
    <message>
        <source>%1 Nothing was written to %2.</source>
        <translation>%1 Non è stato scritto nulla in %2.</translation>
    </message>
    <message>
        <source>no problem can be made from the range %1 to %2; nothing was written</source>
        <translation>nessuna operazione si può creare con l&apos;intervallo da %1 a %2; non è stato scritto nulla</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>impossibile scrivere %1: %2</translation>
    </message>
    <message>
        <source>%1: %2 problems added, %3 entries written</source>
        <translation>%1: %2 operazioni aggiunte, %3 voci scritte</translation>
    </message>
</context>
<context>
    <name>ArithmeticProblems</name>
    <message>
        <source>Overflow: the answer of %1 is outside -32768 to 32767.</source>
        <translation>Overflow: il risultato di %1 è fuori dall&apos;intervallo da -32768 a 32767.</translation>
    </message>
    <message>
        <source>A word list holds at most %1 entries.</source>
        <translation>Un elenco di parole contiene al massimo %1 voci.</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>Overflow</translation>
    </message>
</context>
<context>
    <name>Artwork</name>
    <message>
        <source>Guess the word, one letter at a time!</source>
        <translation>Indovina la parola, una lettera alla volta!</translation>
    </message>
</context>
<context>
    <name>BoardView</name>
    <message>
        <source>Show Hint</source>
        <translation>Mostra suggerimento</translation>
    </message>
    <message>
        <source>Choose a word list: Game → Select Word List</source>
        <translation>Scegli un elenco di parole: Gioco → Seleziona elenco di parole</translation>
    </message>
    <message>
        <source>Word list in use</source>
        <translation>Elenco di parole in uso</translation>
    </message>
    <message>
        <source>Game board</source>
        <translation>Tabellone di gioco</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Domanda</translation>
    </message>
</context>
<context>
    <name>ClassroomFile</name>
    <message>
        <source>it is too large.</source>
        <translation>è troppo grande.</translation>
    </message>
    <message>
        <source>it is damaged or was not copied whole.</source>
        <translation>è danneggiato o non è stato copiato per intero.</translation>
    </message>
    <message>
        <source>it holds no results of this program.</source>
        <translation>non contiene risultati di questo programma.</translation>
    </message>
    <message>
        <source>it was written by a newer version of the program.</source>
        <translation>è stato scritto da una versione più recente del programma.</translation>
    </message>
    <message>
        <source>%1 was skipped: %2</source>
        <translation>%1 è stato saltato: %2</translation>
    </message>
</context>
<context>
    <name>CongratsDialog</name>
    <message>
        <source>CONGRATULATIONS !</source>
        <translation>CONGRATULAZIONI!</translation>
    </message>
    <message>
        <source>WORD:</source>
        <extracomment>End screen: the word that was guessed, in capitals like the heading.</extracomment>
        <translation>PAROLA:</translation>
    </message>
    <message>
        <source>The word</source>
        <translation>La parola</translation>
    </message>
    <message>
        <source>DEFINITION:</source>
        <extracomment>End screen: the clue of the word, in capitals like the heading.</extracomment>
        <translation>DEFINIZIONE:</translation>
    </message>
    <message>
        <source>Definition</source>
        <translation>Definizione</translation>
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
        <translation>Crea un nuovo elenco di parole</translation>
    </message>
    <message>
        <source>Create by &amp;entering words</source>
        <translation>Crea &amp;inserendo parole</translation>
    </message>
    <message>
        <source>Create by &amp;transferring words from another word list</source>
        <translation>Crea &amp;trasferendo parole da un altro elenco di parole</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>You must enter the name for the new file.</source>
        <translation>Devi inserire il nome del nuovo file.</translation>
    </message>
    <message>
        <source>%1 already exists. Opening existing file.</source>
        <translation>%1 esiste già. Viene aperto il file esistente.</translation>
    </message>
    <message>
        <source>%1 is the word list being played, and the words are copied from it. Choose another name for the new word list.</source>
        <translation>%1 è l&apos;elenco di parole in gioco, e le parole vengono copiate da lì. Scegli un altro nome per il nuovo elenco di parole.</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Crea</translation>
    </message>
</context>
<context>
    <name>CustomWordListEditor</name>
    <message>
        <source>Type mismatch: %1</source>
        <translation>Tipi non corrispondenti: %1</translation>
    </message>
    <message>
        <source>Word Transfer</source>
        <translation>Trasferimento di parole</translation>
    </message>
    <message>
        <source>Open &amp;Source Word List</source>
        <translation>Apri elenco di &amp;origine</translation>
    </message>
    <message>
        <source>Open &amp;Destination Word List</source>
        <translation>Apri elenco di &amp;destinazione</translation>
    </message>
    <message>
        <source>Save In &amp;Alphabetical Order</source>
        <translation>Salva in ordine alfa&amp;betico</translation>
    </message>
    <message>
        <source>Save In &amp;Entry Order</source>
        <translation>Salva in ordine di i&amp;nserimento</translation>
    </message>
    <message>
        <source>Sa&amp;ve</source>
        <translation>Sal&amp;va</translation>
    </message>
    <message>
        <source>Save and E&amp;xit</source>
        <translation>Salva ed &amp;esci</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>Source Word List:</source>
        <translation>Elenco di origine:</translation>
    </message>
    <message>
        <source>Destination Word List:</source>
        <translation>Elenco di destinazione:</translation>
    </message>
    <message>
        <source>S&amp;ource</source>
        <translation>&amp;Origine</translation>
    </message>
    <message>
        <source>Des&amp;tination</source>
        <translation>Des&amp;tinazione</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Origine</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Destinazione</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>A&amp;ggiungi</translation>
    </message>
    <message>
        <source>De&amp;lete</source>
        <translation>E&amp;limina</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation>%1 in %2</translation>
    </message>
    <message>
        <source>The changes to %1 are not saved. Save them before %2 is opened?</source>
        <translation>Le modifiche a %1 non sono salvate. Salvarle prima di aprire %2?</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Source file name must be different than destination file name.</source>
        <translation>Il file di origine deve essere diverso dal file di destinazione.</translation>
    </message>
    <message>
        <source>Destination file name must be different than source file name.</source>
        <translation>Il file di destinazione deve essere diverso dal file di origine.</translation>
    </message>
    <message>
        <source>You must select a destination word list.</source>
        <translation>Devi selezionare un elenco di destinazione.</translation>
    </message>
    <message>
        <source>You must select a source word list.</source>
        <translation>Devi selezionare un elenco di origine.</translation>
    </message>
    <message>
        <source>This word is not in the source database.</source>
        <translation>Questa parola non è nell&apos;elenco di origine.</translation>
    </message>
    <message>
        <source>A word list holds at most %1 entries: the destination has %2, so these %3 words were not added.</source>
        <translation>Un elenco di parole contiene al massimo %1 voci: la destinazione ne ha %2, quindi queste %3 parole non sono state aggiunte.</translation>
    </message>
    <message numerus="yes">
        <source> and %n more</source>
        <translation>
            <numerusform> e un’altra</numerusform>
            <numerusform> e altre %n</numerusform>
        </translation>
    </message>
    <message>
        <source>The destination already holds %1. It now holds them twice; Delete removes a word added by mistake.</source>
        <translation>La destinazione contiene già %1. Ora le contiene due volte; Elimina toglie una parola aggiunta per errore.</translation>
    </message>
    <message>
        <source>This word list does not contain any words. It will not be saved.</source>
        <translation>Questo elenco di parole non contiene nessuna parola. Non verrà salvato.</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Salva con nome</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
</context>
<context>
    <name>DatabaseEditor</name>
    <message>
        <source>Word List Editor</source>
        <translation>Editor degli elenchi di parole</translation>
    </message>
    <message>
        <source>Word &amp;List</source>
        <extracomment>The list of words being edited (a word list file), not a list in general.</extracomment>
        <translation>&amp;Elenco</translation>
    </message>
    <message>
        <source>&amp;Word</source>
        <extracomment>The word to be guessed in the game, as one entry of the list.</extracomment>
        <translation>&amp;Parola</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Parola</translation>
    </message>
    <message>
        <source>De&amp;finition</source>
        <extracomment>The clue shown for the word: a short explanation a child reads.</extracomment>
        <translation>&amp;Definizione</translation>
    </message>
    <message>
        <source>Definition</source>
        <translation>Definizione</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>A&amp;ggiungi</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>A&amp;nnulla</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>E&amp;limina</translation>
    </message>
    <message>
        <source>&amp;Save and Exit</source>
        <translation>&amp;Salva ed esci</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Apri...</translation>
    </message>
    <message>
        <source>Save In &amp;Alphabetical Order</source>
        <translation>Salva in ordine alfa&amp;betico</translation>
    </message>
    <message>
        <source>Save In &amp;Entry Order</source>
        <translation>Salva in ordine di i&amp;nserimento</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salva</translation>
    </message>
    <message>
        <source>Save and E&amp;xit</source>
        <translation>Salva ed &amp;esci</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annulla modifica</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Taglia</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copia</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Incolla</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Seleziona tutto</translation>
    </message>
    <message>
        <source>Add &amp;Math Functions</source>
        <translation>Aggiungi funzioni ma&amp;tematiche</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>Type mismatch</source>
        <translation>Tipi non corrispondenti</translation>
    </message>
    <message>
        <source>A word list holds at most %1 entries, and this one is full. Delete an entry before adding another.</source>
        <translation>Un elenco di parole contiene al massimo %1 voci, e questo è pieno. Elimina una voce prima di aggiungerne un&apos;altra.</translation>
    </message>
    <message>
        <source>No word list file is open, so these words cannot be saved.</source>
        <translation>Nessun file di elenco di parole è aperto, quindi queste parole non possono essere salvate.</translation>
    </message>
    <message>
        <source>This word list does not contain any words. It will not be saved.</source>
        <translation>Questo elenco di parole non contiene nessuna parola. Non verrà salvato.</translation>
    </message>
    <message>
        <source>Error loading from file.</source>
        <translation>Errore durante il caricamento del file.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>%1 was not opened: %2</source>
        <translation>%1 non è stato aperto: %2</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <comment>button: change the chosen entry</comment>
        <translation>Mod&amp;ifica</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <comment>menu of undo, cut, copy and paste</comment>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>&amp;Import…</source>
        <translation>&amp;Importa…</translation>
    </message>
    <message>
        <source>Line %1 is not %2 text.</source>
        <translation>La riga %1 non è testo %2.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importa</translation>
    </message>
    <message>
        <source>%1 was not imported: %2</source>
        <translation>%1 non è stato importato: %2</translation>
    </message>
    <message>
        <source>%1 is not UTF-8 text: a spreadsheet saved it in a code page of its own. Choose the one that shows its letters right.</source>
        <translation>%1 non è testo UTF-8: un foglio di calcolo lo ha salvato in una sua tabella codici. Scegli quella che mostra bene le sue lettere.</translation>
    </message>
    <message>
        <source>Encoding</source>
        <translation>Codifica</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>e altri %1</translation>
    </message>
    <message>
        <source>%1 was not imported:
%2</source>
        <translation>%1 non è stato importato:
%2</translation>
    </message>
    <message>
        <source>%1 gives no words%2; nothing was imported.</source>
        <translation>%1 non dà nessuna parola%2; non è stato importato nulla.</translation>
    </message>
    <message>
        <source>With the %1 new entries of %2 the list would hold %3, but a word list holds at most %4 entries; nothing was imported.</source>
        <translation>Con le %1 nuove voci di %2 l&apos;elenco ne conterrebbe %3, ma un elenco di parole contiene al massimo %4 voci; non è stato importato nulla.</translation>
    </message>
    <message>
        <source>Sa&amp;ve As...</source>
        <translation>Salva &amp;con nome...</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Salva con nome</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Langua&amp;ge</source>
        <translation>Ling&amp;ua</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>The words of this list mix scripts whose letters look alike (Latin A, Greek Α, Cyrillic А), as in “%1”. The list was saved; the board shows the letters of each script on a row of their own, but a child may still take one for another.</source>
        <extracomment>After a save. %1 is a word of the list. The three letters in brackets are a Latin A, a Greek Alpha and a Cyrillic A: keep them as they are.</extracomment>
        <translation>Le parole di questa lista mescolano alfabeti le cui lettere si somigliano (A latina, Α greca, А cirillica), come in «%1». La lista è stata salvata; il tabellone mostra le lettere di ogni alfabeto su una riga a sé, ma un bambino può ancora confonderle.</translation>
    </message>
    <message>
        <source>The words of this list mix scripts whose letters look alike (Latin A, Greek Α, Cyrillic А), as in “%1” and “%2”. The list was saved; the board shows the letters of each script on a row of their own, but a child may still take one for another.</source>
        <extracomment>After a save. %1 and %2 are words of the list. The three letters in brackets are a Latin A, a Greek Alpha and a Cyrillic A: keep them as they are.</extracomment>
        <translation>Le parole di questa lista mescolano alfabeti le cui lettere si somigliano (A latina, Α greca, А cirillica), come in «%1» e «%2». La lista è stata salvata; il tabellone mostra le lettere di ogni alfabeto su una riga a sé, ma un bambino può ancora confonderle.</translation>
    </message>
</context>
<context>
    <name>DialogPrompter</name>
    <message>
        <source>Preview</source>
        <translation>Anteprima</translation>
    </message>
</context>
<context>
    <name>EditMathForm</name>
    <message>
        <source>Add Math Funtions To List</source>
        <translation>Aggiungi funzioni matematiche all&apos;elenco</translation>
    </message>
    <message>
        <source>&amp;Additon</source>
        <translation>A&amp;ddizione</translation>
    </message>
    <message>
        <source>&amp;Subtraction</source>
        <translation>&amp;Sottrazione</translation>
    </message>
    <message>
        <source>&amp;Multiplication</source>
        <translation>&amp;Moltiplicazione</translation>
    </message>
    <message>
        <source>&amp;Division</source>
        <translation>Di&amp;visione</translation>
    </message>
    <message>
        <source>Numbers &amp;from</source>
        <translation>&amp;Numeri da</translation>
    </message>
    <message>
        <source>Numbers from</source>
        <translation>Numeri da</translation>
    </message>
    <message>
        <source>The first number of the range</source>
        <translation>Il primo numero dell&apos;intervallo</translation>
    </message>
    <message>
        <source>&amp;to</source>
        <translation>&amp;a</translation>
    </message>
    <message>
        <source>to</source>
        <translation>a</translation>
    </message>
    <message>
        <source>The last number of the range</source>
        <translation>L&apos;ultimo numero dell&apos;intervallo</translation>
    </message>
    <message>
        <source>&amp;Include all possible combinations in this range..</source>
        <translation>&amp;Includi tutte le combinazioni possibili in questo intervallo.</translation>
    </message>
    <message>
        <source>&amp;Randomly generate </source>
        <translation>&amp;Genera a caso </translation>
    </message>
    <message>
        <source>Randomly generate</source>
        <translation>Genera a caso</translation>
    </message>
    <message>
        <source>combinations from this range for each selected operation.</source>
        <translation>combinazioni da questo intervallo per ogni operazione scelta.</translation>
    </message>
    <message>
        <source>combinations from this </source>
        <translation>combinazioni da questo </translation>
    </message>
    <message>
        <source>range for each selected operation.</source>
        <translation>intervallo per ogni operazione scelta.</translation>
    </message>
    <message>
        <source>Allow &amp;negative answers for subtraction</source>
        <translation>Consenti &amp;risultati negativi nella sottrazione</translation>
    </message>
    <message>
        <source>Allow fra&amp;ctions in answers for division</source>
        <translation>Consenti &amp;frazioni nei risultati della divisione</translation>
    </message>
    <message>
        <source>Add F&amp;unctions</source>
        <translation>Aggiungi f&amp;unzioni</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aiu&amp;to</translation>
    </message>
    <message>
        <source>Please enter a number</source>
        <translation>Inserisci un numero</translation>
    </message>
</context>
<context>
    <name>EndScreenWindow</name>
    <message>
        <source>Hangman</source>
        <translation>Hangman</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>File not found: %1</source>
        <translation>File non trovato: %1</translation>
    </message>
    <message>
        <source>Subscript out of range</source>
        <translation>Indice fuori intervallo</translation>
    </message>
    <message>
        <source>Cancel was selected.</source>
        <translation>È stato scelto Annulla.</translation>
    </message>
    <message>
        <source>Path/File access error: %1 (%2)</source>
        <translation>Errore di accesso al percorso o al file: %1 (%2)</translation>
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
        <translation>%1 è stato modificato da un altro programma da quando è stato aperto qui.

Scrivere sopra le parole mostrate qui? Scegli No per tenere l&apos;altra versione; le parole mostrate qui restano allora non salvate.</translation>
    </message>
</context>
<context>
    <name>GallowsPicture</name>
    <message>
        <source>Gallows</source>
        <translation>Forca</translation>
    </message>
    <message>
        <source>%1 of %2 parts drawn</source>
        <translation>%1 parti disegnate su %2</translation>
    </message>
</context>
<context>
    <name>GameBoard</name>
    <message>
        <source>Your word list has less than 2 words. You must select a word list with at least 2 words to play the game.</source>
        <translation>Il tuo elenco ha meno di 2 parole. Devi selezionare un elenco con almeno 2 parole per giocare.</translation>
    </message>
    <message>
        <source>Error in word list. Please select a different word list.</source>
        <translation>Errore nell&apos;elenco di parole. Seleziona un altro elenco di parole.</translation>
    </message>
    <message>
        <source>Not a number: OK leaves the setting as it is.</source>
        <translation>Non è un numero: OK lascia l&apos;impostazione com&apos;è.</translation>
    </message>
    <message>
        <source>At most 10: the gallows has ten parts. OK sets 10, the hint always offered.</source>
        <translation>Al massimo 10: la forca ha dieci parti. OK imposta 10, il suggerimento sempre offerto.</translation>
    </message>
    <message>
        <source>At least 0: OK sets 0, which turns hints off.</source>
        <translation>Almeno 0: OK imposta 0, che disattiva i suggerimenti.</translation>
    </message>
    <message>
        <source>How many guesses remaining when hints are enabled? (0 disables hints, for 10 they are always enabled)</source>
        <translation>Quanti tentativi devono restare quando si attivano i suggerimenti? (0 disattiva i suggerimenti, con 10 sono sempre attivi)</translation>
    </message>
    <message>
        <source>The letters on the board have changed, so a new word has been chosen.</source>
        <translation>Le lettere sul tabellone sono cambiate, quindi è stata scelta una nuova parola.</translation>
    </message>
</context>
<context>
    <name>GameRules</name>
    <message>
        <source>No hint in database for this word.</source>
        <translation>Nessun suggerimento nell&apos;elenco per questa parola.</translation>
    </message>
</context>
<context>
    <name>HelpBook</name>
    <message>
        <source>it is not a regular file</source>
        <translation>non è un file normale</translation>
    </message>
    <message>
        <source>it is too large to be a help file</source>
        <translation>è troppo grande per essere un file di guida</translation>
    </message>
    <message>
        <source>it has no contents page</source>
        <translation>non ha una pagina dei contenuti</translation>
    </message>
</context>
<context>
    <name>HelpBundle</name>
    <message>
        <source>the header</source>
        <translation>l&apos;intestazione</translation>
    </message>
    <message>
        <source>the tree of files</source>
        <translation>l&apos;albero dei file</translation>
    </message>
    <message>
        <source>a name</source>
        <translation>un nome</translation>
    </message>
    <message>
        <source>a file</source>
        <translation>un file</translation>
    </message>
    <message>
        <source>it is not a sound help file: %1</source>
        <translation>non è un file di guida valido: %1</translation>
    </message>
    <message>
        <source>%1 lies outside the file</source>
        <translation>%1 è fuori dal file</translation>
    </message>
    <message>
        <source>a file or folder has no usable name</source>
        <translation>un file o una cartella non ha un nome utilizzabile</translation>
    </message>
    <message>
        <source>it does not start as one</source>
        <translation>non inizia come tale</translation>
    </message>
    <message>
        <source>version %1 is not one that is read</source>
        <translation>la versione %1 non è tra quelle lette</translation>
    </message>
    <message>
        <source>its header points into itself</source>
        <translation>la sua intestazione punta dentro sé stessa</translation>
    </message>
    <message>
        <source>it has no folder at its root</source>
        <translation>non ha una cartella alla radice</translation>
    </message>
    <message>
        <source>a folder&apos;s files lie outside its tree</source>
        <translation>i file di una cartella sono fuori dal suo albero</translation>
    </message>
    <message>
        <source>it holds more files than any help</source>
        <translation>contiene più file di qualsiasi guida</translation>
    </message>
    <message>
        <source>a file belongs to two folders</source>
        <translation>un file appartiene a due cartelle</translation>
    </message>
    <message>
        <source>a file&apos;s name is longer than any in a help file</source>
        <translation>il nome di un file è più lungo di qualsiasi nome in un file di guida</translation>
    </message>
    <message>
        <source>%1 is marked in a way that is not read</source>
        <translation>%1 è contrassegnato in un modo che non viene letto</translation>
    </message>
    <message>
        <source>%1 is compressed</source>
        <translation>%1 è compresso</translation>
    </message>
    <message>
        <source>its files share their bytes</source>
        <translation>i suoi file condividono i loro byte</translation>
    </message>
    <message>
        <source>it holds two files named %1</source>
        <translation>contiene due file di nome %1</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>The help could not be found. It was looked for here:
%1</source>
        <translation>La guida non è stata trovata. È stata cercata qui:
%1</translation>
    </message>
    <message>
        <source>The help could not be opened: %1 is damaged or is not this program&apos;s help.</source>
        <translation>Impossibile aprire la guida: %1 è danneggiato o non è la guida di questo programma.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Tamblor Hangman Help</source>
        <translation>Guida di Tamblor Hangman</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Pagina della guida</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navigazione</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Indietro</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Avanti</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommario</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Keywords</source>
        <translation>Parole chiave</translation>
    </message>
    <message>
        <source>&amp;Type a word to look for:</source>
        <translation>&amp;Digita una parola da cercare:</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>I&amp;ndice</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Ricerca</translation>
    </message>
    <message>
        <source>Pages found</source>
        <translation>Pagine trovate</translation>
    </message>
    <message>
        <source>&amp;Find pages with the words:</source>
        <translation>&amp;Trova le pagine con le parole:</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Cerca</translation>
    </message>
    <message>
        <source>No page has all of these words.</source>
        <translation>Nessuna pagina contiene tutte queste parole.</translation>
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
        <translation>%1, riga %2: più di %3 byte senza marcatura; un elenco di parole non contiene testi così lunghi</translation>
    </message>
    <message>
        <source>the document type declares entities; a KVTML document declares none</source>
        <translation>la dichiarazione del tipo di documento dichiara entità; un documento KVTML non ne dichiara</translation>
    </message>
    <message>
        <source>%1, line %2: not UTF-8 text, though the document says it is</source>
        <translation>%1, riga %2: non è testo UTF-8, anche se il documento dice di esserlo</translation>
    </message>
    <message>
        <source>not well-formed XML: %1</source>
        <translation>XML non ben formato: %1</translation>
    </message>
    <message>
        <source>%1 is not KVTML</source>
        <translation>%1 non è KVTML</translation>
    </message>
    <message>
        <source>%1, line %2: %3</source>
        <translation>%1, riga %2: %3</translation>
    </message>
    <message>
        <source>elements nested more than %1 deep; no KVTML document nests so deep</source>
        <translation>elementi annidati per più di %1 livelli; nessun documento KVTML è annidato così a fondo</translation>
    </message>
    <message>
        <source>%1 is an XML document of another kind, not KVTML</source>
        <translation>%1 è un documento XML di un altro tipo, non KVTML</translation>
    </message>
    <message>
        <source>%1 is KVTML of version %2; versions 1 and 2 are read</source>
        <translation>%1 è KVTML della versione %2; vengono lette le versioni 1 e 2</translation>
    </message>
    <message>
        <source>a text of more than %1 characters; a word list holds none so long</source>
        <translation>un testo di più di %1 caratteri; un elenco di parole non ne contiene di così lunghi</translation>
    </message>
    <message>
        <source>entry %1 is one more than a word list holds: at most %2 entries</source>
        <translation>la voce %1 è una in più di quante ne contenga un elenco di parole: al massimo %2 voci</translation>
    </message>
    <message>
        <source>%1 names no translation</source>
        <translation>%1 non indica nessuna traduzione</translation>
    </message>
    <message>
        <source>%1 has no translation &quot;%2&quot;; it has %3</source>
        <translation>%1 non ha la traduzione «%2»; ha %3</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nessuna</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Parola</translation>
    </message>
</context>
<context>
    <name>LanguageDialog</name>
    <message>
        <source>Switch Application Language</source>
        <translation>Cambia la lingua dell&apos;applicazione</translation>
    </message>
    <message>
        <source>&amp;Language of the program:</source>
        <translation>&amp;Lingua del programma:</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>Lingue</translation>
    </message>
    <message>
        <source>The desktop&apos;s language</source>
        <translation>La lingua del desktop</translation>
    </message>
    <message>
        <source>The new language is used the next time Tamblor Hangman starts.</source>
        <translation>La nuova lingua sarà usata al prossimo avvio di Tamblor Hangman.</translation>
    </message>
</context>
<context>
    <name>LeavingQuestion</name>
    <message>
        <source>Do you really want to exit without saving changes?</source>
        <translation>Vuoi davvero uscire senza salvare le modifiche?</translation>
    </message>
    <message>
        <source>The word list could not be saved.

%1

Do you want to save the words under another name?</source>
        <translation>Impossibile salvare l&apos;elenco di parole.

%1

Vuoi salvare le parole con un altro nome?</translation>
    </message>
    <message>
        <source>%1 is not a file. Choose another name.</source>
        <translation>%1 non è un file. Scegli un altro nome.</translation>
    </message>
    <message>
        <source>%1 already exists. Do you want to replace it?</source>
        <translation>%1 esiste già. Vuoi sostituirlo?</translation>
    </message>
</context>
<context>
    <name>LetterTile</name>
    <message>
        <source>right guess</source>
        <translation>tentativo giusto</translation>
    </message>
    <message>
        <source>wrong guess</source>
        <translation>tentativo sbagliato</translation>
    </message>
    <message>
        <source>not guessed</source>
        <translation>non ancora provata</translation>
    </message>
</context>
<context>
    <name>ListChecker</name>
    <message>
        <source>header: the longest word length (line 1) is not a number</source>
        <translation>intestazione: la lunghezza della parola più lunga (riga 1) non è un numero</translation>
    </message>
    <message>
        <source>header: the longest word length is %1, above %2, so the game warns that the list holds words longer than %2 characters each time it loads it</source>
        <translation>intestazione: la lunghezza della parola più lunga è %1, oltre %2, quindi il gioco avvisa che l&apos;elenco contiene parole di più di %2 caratteri ogni volta che lo carica</translation>
    </message>
    <message>
        <source>header: the longest definition length (line 2) is not a number</source>
        <translation>intestazione: la lunghezza della definizione più lunga (riga 2) non è un numero</translation>
    </message>
    <message>
        <source>header: the entry count (line 3) is not a number, so the game takes the list for empty and refuses to play it</source>
        <translation>intestazione: il numero di voci (riga 3) non è un numero, quindi il gioco considera l&apos;elenco vuoto e si rifiuta di giocarlo</translation>
    </message>
    <message>
        <source>header: the entry count is %1, below zero, so the game takes the list for empty and refuses to play it</source>
        <translation>intestazione: il numero di voci è %1, sotto zero, quindi il gioco considera l&apos;elenco vuoto e si rifiuta di giocarlo</translation>
    </message>
    <message>
        <source>header: the entry count is %1, and the game refuses a list of fewer than 2 words</source>
        <translation>intestazione: il numero di voci è %1, e il gioco rifiuta un elenco di meno di 2 parole</translation>
    </message>
    <message>
        <source>header: entry count %1 but the file holds %2; the game can draw the %3</source>
        <translation>intestazione: %1 voci dichiarate ma il file contiene %2; il gioco può estrarre %3</translation>
    </message>
    <message>
        <source>1 pair</source>
        <translation>1 coppia</translation>
    </message>
    <message>
        <source>%1 pairs</source>
        <translation>%1 coppie</translation>
    </message>
    <message>
        <source>empty entry</source>
        <translation>una voce vuota</translation>
    </message>
    <message>
        <source>%1 empty entries</source>
        <translation>%1 voci vuote</translation>
    </message>
    <message>
        <source>header: entry count %1 but the file holds %2; the game never plays the last %3</source>
        <translation>intestazione: %1 voci dichiarate ma il file contiene %2; il gioco non gioca mai %3</translation>
    </message>
    <message>
        <source>one</source>
        <translation>l&apos;ultima</translation>
    </message>
    <message>
        <source>%1</source>
        <translation>le ultime %1</translation>
    </message>
    <message>
        <source>word</source>
        <translation>la parola</translation>
    </message>
    <message>
        <source>definition</source>
        <translation>la definizione</translation>
    </message>
    <message>
        <source>entry %1: the %2 has %3 characters; a word list holds texts of at most %4</source>
        <translation>voce %1: %2 ha %3 caratteri; un elenco di parole contiene testi di al massimo %4</translation>
    </message>
    <message>
        <source>entry %1: the word is empty</source>
        <translation>voce %1: la parola è vuota</translation>
    </message>
    <message>
        <source>entry %1: %2 has %3 characters; the game plays words of at most %4</source>
        <translation>voce %1: %2 ha %3 caratteri; il gioco gioca parole di al massimo %4</translation>
    </message>
    <message>
        <source>entry %1: %2 has no letter and no digit; no game can guess it</source>
        <translation>voce %1: %2 non ha né lettere né cifre; nessuna partita può indovinarla</translation>
    </message>
    <message>
        <source>duplicate word %1 at entries %2</source>
        <translation>parola doppia %1 alle voci %2</translation>
    </message>
    <message>
        <source>line %1: byte 0x%2 is not a Windows-1252 character</source>
        <translation>riga %1: il byte 0x%2 non è un carattere Windows-1252</translation>
    </message>
    <message>
        <source>the file&apos;s text looks like UTF-8, not Windows-1252: accented letters will show as two or three wrong characters (import a UTF-8 text with &apos;hangman-wordlist import&apos;)</source>
        <translation>il testo del file sembra UTF-8, non Windows-1252: le lettere accentate appariranno come due o tre caratteri sbagliati (importa un testo UTF-8 con «hangman-wordlist import»)</translation>
    </message>
    <message>
        <source>line %1: byte 0x%2 is not UTF-8; it shows as the replacement character U+FFFD</source>
        <translation>riga %1: il byte 0x%2 non è UTF-8; appare come il carattere sostitutivo U+FFFD</translation>
    </message>
    <message>
        <source>the words mix scripts whose letters look alike (Latin A, Greek Α, Cyrillic А); the board shows each script&apos;s letters on rows of their own</source>
        <translation>le parole mescolano alfabeti le cui lettere si somigliano (A latina, Α greca, А cirillica); il tabellone mostra le lettere di ogni alfabeto su righe proprie</translation>
    </message>
</context>
<context>
    <name>ListImport</name>
    <message>
        <source>&quot;%1…&quot; (%2 characters)</source>
        <translation>«%1…» (%2 caratteri)</translation>
    </message>
    <message>
        <source>%1, line %2: not %3 text</source>
        <translation>%1, riga %2: non è testo %3</translation>
    </message>
    <message>
        <source>%1, line %2: a double quote opens a field here that is never closed</source>
        <translation>%1, riga %2: delle virgolette aprono qui un campo che non viene mai chiuso</translation>
    </message>
    <message>
        <source>%1 has one column: each line needs a word, then a tab, a comma or a semicolon, then its definition (a line may leave the definition out when others have one)</source>
        <translation>%1 ha una sola colonna: ogni riga richiede una parola, poi una tabulazione, una virgola o un punto e virgola, poi la sua definizione (una riga può omettere la definizione quando altre ne hanno una)</translation>
    </message>
    <message>
        <source> (columns separated by %1s)</source>
        <translation> (colonne separate da: %1)</translation>
    </message>
    <message>
        <source>%1, line %2: %3 and %4 are taken for the names of the columns and left out</source>
        <translation>%1, riga %2: %3 e %4 sono presi per i nomi delle colonne e tralasciati</translation>
    </message>
    <message>
        <source>%1, line %2: no word; the line is left out</source>
        <translation>%1, riga %2: nessuna parola; la riga è tralasciata</translation>
    </message>
    <message>
        <source>1 line has more than two fields; the fields after the word are taken together as its definition</source>
        <translation>1 riga ha più di due campi; i campi dopo la parola sono uniti come sua definizione</translation>
    </message>
    <message>
        <source>%1 lines have more than two fields; the fields after the word are taken together as the definition</source>
        <translation>%1 righe hanno più di due campi; i campi dopo la parola sono uniti come definizione</translation>
    </message>
    <message>
        <source>%1, %2: %3 looks like the name of a column; it is written as an entry</source>
        <translation>%1, %2: %3 sembra il nome di una colonna; è scritto come voce</translation>
    </message>
    <message>
        <source> (translation &quot;%1&quot;; left out: %2 marked inactive, %3 without text)</source>
        <translation> (traduzione «%1»; tralasciate: %2 segnate come inattive, %3 senza testo)</translation>
    </message>
    <message>
        <source>%1, %2: a double quote in its word or definition is written as an apostrophe; a word list holds no double quote</source>
        <translation>%1, %2: delle virgolette nella sua parola o definizione sono scritte come apostrofo; un elenco di parole non contiene virgolette</translation>
    </message>
    <message>
        <source>line %1</source>
        <translation>riga %1</translation>
    </message>
    <message>
        <source>entry %1 (line %2)</source>
        <translation>voce %1 (riga %2)</translation>
    </message>
    <message>
        <source>%1, %2: a text of more than %3 characters; a word list holds none so long</source>
        <translation>%1, %2: un testo di più di %3 caratteri; un elenco di parole non ne contiene di così lunghi</translation>
    </message>
    <message>
        <source>read as %1</source>
        <translation>letto come %1</translation>
    </message>
    <message>
        <source>Imported from %1%2:</source>
        <translation>Importato da %1%2:</translation>
    </message>
    <message>
        <source>1 entry added.</source>
        <translation>1 voce aggiunta.</translation>
    </message>
    <message>
        <source>%1 entries added.</source>
        <translation>%1 voci aggiunte.</translation>
    </message>
    <message>
        <source>the first row, taken for the names of the columns</source>
        <translation>la prima riga, presa per i nomi delle colonne</translation>
    </message>
    <message>
        <source>1 entry the list already has, or the file has twice</source>
        <translation>1 voce che l&apos;elenco ha già, o che il file ha due volte</translation>
    </message>
    <message>
        <source>%1 entries the list already has, or the file has twice</source>
        <translation>%1 voci che l&apos;elenco ha già, o che il file ha due volte</translation>
    </message>
    <message>
        <source>1 line without a word</source>
        <translation>1 riga senza parola</translation>
    </message>
    <message>
        <source>%1 lines without a word</source>
        <translation>%1 righe senza parola</translation>
    </message>
    <message>
        <source>1 entry marked inactive or without text</source>
        <translation>1 voce segnata come inattiva o senza testo</translation>
    </message>
    <message>
        <source>%1 entries marked inactive or without text</source>
        <translation>%1 voci segnate come inattive o senza testo</translation>
    </message>
    <message>
        <source>Left out: %1.</source>
        <translation>Tralasciato: %1.</translation>
    </message>
    <message>
        <source>1 entry whose double quotes became apostrophes</source>
        <translation>1 voce le cui virgolette sono diventate apostrofi</translation>
    </message>
    <message>
        <source>%1 entries whose double quotes became apostrophes</source>
        <translation>%1 voci le cui virgolette sono diventate apostrofi</translation>
    </message>
    <message>
        <source>1 entry with a text cut to %2 characters</source>
        <translation>1 voce con un testo tagliato a %2 caratteri</translation>
    </message>
    <message>
        <source>%1 entries with a text cut to %2 characters</source>
        <translation>%1 voci con un testo tagliato a %2 caratteri</translation>
    </message>
    <message>
        <source>Changed to fit a word list: %1.</source>
        <translation>Modificato per stare in un elenco di parole: %1.</translation>
    </message>
    <message>
        <source>The new entries are not saved yet: Save keeps them, Cancel leaves them out.</source>
        <translation>Le nuove voci non sono ancora salvate: Salva le tiene, Annulla le tralascia.</translation>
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
        <translation>Crea nuovo elenco di parole</translation>
    </message>
    <message>
        <source>Select Word List</source>
        <translation>Seleziona elenco di parole</translation>
    </message>
    <message>
        <source>Restart Game</source>
        <translation>Ricomincia partita</translation>
    </message>
    <message>
        <source>Enable Hints</source>
        <translation>Attiva suggerimenti</translation>
    </message>
    <message>
        <source>When Shown</source>
        <translation>Quando mostrarli</translation>
    </message>
    <message>
        <source>Enable Keyboard</source>
        <translation>Attiva tastiera</translation>
    </message>
    <message>
        <source>Accented letters count as plain letters</source>
        <translation>Le lettere accentate valgono come lettere semplici</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Schermo intero</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Edit Word List</source>
        <translation>Modifica elenco di parole</translation>
    </message>
    <message>
        <source>Transfer Words </source>
        <translation>Trasferisci parole </translation>
    </message>
    <message>
        <source>How To Play </source>
        <translation>Come si gioca </translation>
    </message>
    <message>
        <source>Help Topics</source>
        <translation>Argomenti della guida</translation>
    </message>
    <message>
        <source>Technical Support</source>
        <translation>Assistenza tecnica</translation>
    </message>
    <message>
        <source>About Tamblor Hangman</source>
        <translation>Informazioni su Tamblor Hangman</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Gioco</translation>
    </message>
    <message>
        <source>Hints</source>
        <translation>Suggerimenti</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>This word list contains words longer than 20 characters. These words will not be used while playing Hangman.</source>
        <translation>Questo elenco di parole contiene parole di più di 20 caratteri. Queste parole non saranno usate durante il gioco.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Switch Application Language…</source>
        <translation>Cambia la lingua dell&apos;applicazione…</translation>
    </message>
</context>
<context>
    <name>OldListConverter</name>
    <message>
        <source>%1 holds %2 records, but a word list holds at most %3; it was not changed</source>
        <translation>%1 contiene %2 record, ma un elenco di parole ne contiene al massimo %3; non è stato modificato</translation>
    </message>
    <message>
        <source>the backup copy could not be written (%1)</source>
        <translation>impossibile scrivere la copia di sicurezza (%1)</translation>
    </message>
    <message>
        <source>%1 is a word list of the current format already; it was not changed</source>
        <translation>%1 è già un elenco di parole nel formato attuale; non è stato modificato</translation>
    </message>
</context>
<context>
    <name>PlayersDialog</name>
    <message>
        <source>Players</source>
        <translation>Giocatori</translation>
    </message>
    <message>
        <source>&amp;Children who play on this computer:</source>
        <translation>&amp;Bambini che giocano su questo computer:</translation>
    </message>
    <message>
        <source>&amp;Add…</source>
        <translation>&amp;Aggiungi…</translation>
    </message>
    <message>
        <source>&amp;Rename…</source>
        <translation>&amp;Rinomina…</translation>
    </message>
    <message>
        <source>Re&amp;move…</source>
        <translation>Ri&amp;muovi…</translation>
    </message>
    <message>
        <source>&amp;Play Now</source>
        <translation>&amp;Gioca ora</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>The name of the child:</source>
        <translation>Il nome del bambino o della bambina:</translation>
    </message>
    <message>
        <source>There is already a player named %1.</source>
        <translation>Esiste già un giocatore di nome %1.</translation>
    </message>
    <message>
        <source>The new name of %1:</source>
        <translation>Il nuovo nome di %1:</translation>
    </message>
    <message>
        <source>Remove %1 and every record of their games? This cannot be undone.</source>
        <translation>Rimuovere %1 e tutti i dati delle sue partite? Non si può annullare.</translation>
    </message>
</context>
<context>
    <name>ProgramVersion</name>
    <message>
        <source>Version %1.%2.%3 for %4</source>
        <translation>Versione %1.%2.%3 per %4</translation>
    </message>
</context>
<context>
    <name>ProgressMenu</name>
    <message>
        <source>Players…</source>
        <translation>Giocatori…</translation>
    </message>
    <message>
        <source>Progress Report…</source>
        <translation>Resoconto dei progressi…</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Giocatore</translation>
    </message>
</context>
<context>
    <name>ProgressReport</name>
    <message>
        <source>Progress Report</source>
        <translation>Resoconto dei progressi</translation>
    </message>
    <message>
        <source>No games have been recorded yet.</source>
        <translation>Nessuna partita è stata ancora registrata.</translation>
    </message>
    <message>
        <source>The class: words most missed</source>
        <translation>La classe: parole sbagliate più spesso</translation>
    </message>
    <message>
        <source>No word has been missed.</source>
        <translation>Nessuna parola è stata sbagliata.</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Parola</translation>
    </message>
    <message>
        <source>Times missed</source>
        <translation>Volte sbagliata</translation>
    </message>
    <message>
        <source>Children</source>
        <translation>Bambini</translation>
    </message>
    <message>
        <source>Last missed</source>
        <translation>Ultimo errore</translation>
    </message>
    <message>
        <source>Games played: %1, won: %2, lost: %3, given up: %4.</source>
        <translation>Partite giocate: %1, vinte: %2, perse: %3, abbandonate: %4.</translation>
    </message>
    <message>
        <source>Words missed most</source>
        <translation>Parole sbagliate più spesso</translation>
    </message>
    <message>
        <source>Progress per list, week by week</source>
        <translation>Progressi per elenco, settimana per settimana</translation>
    </message>
    <message>
        <source>week of %1: %2 of %3 won (%4%)</source>
        <translation>settimana del %1: %2 vinte su %3 (%4%)</translation>
    </message>
    <message>
        <source>Computer,Child,List,Word,Result,Wrong guesses,Letters guessed,Played</source>
        <translation>Computer,Bambino,Elenco,Parola,Risultato,Tentativi sbagliati,Lettere provate,Giocata il</translation>
    </message>
    <message>
        <source>won</source>
        <translation>vinta</translation>
    </message>
    <message>
        <source>lost</source>
        <translation>persa</translation>
    </message>
    <message>
        <source>given up</source>
        <translation>abbandonata</translation>
    </message>
</context>
<context>
    <name>ProgressReportWindow</name>
    <message>
        <source>Progress Report</source>
        <translation>Resoconto dei progressi</translation>
    </message>
    <message>
        <source>Classroom Folder</source>
        <translation>Cartella della classe</translation>
    </message>
    <message>
        <source>Classroom &amp;folder:</source>
        <translation>&amp;Cartella della classe:</translation>
    </message>
    <message>
        <source>Classroom folder</source>
        <translation>Cartella della classe</translation>
    </message>
    <message>
        <source>None: this computer only</source>
        <translation>Nessuna: solo questo computer</translation>
    </message>
    <message>
        <source>&amp;Choose…</source>
        <translation>Sce&amp;gli…</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Resoconto</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Stampa…</translation>
    </message>
    <message>
        <source>Save as P&amp;DF…</source>
        <translation>Salva come &amp;PDF…</translation>
    </message>
    <message>
        <source>Save as &amp;CSV…</source>
        <translation>Salva come CS&amp;V…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>This computer&apos;s results could not be written into the classroom folder: %1</source>
        <translation>Impossibile scrivere i risultati di questo computer nella cartella della classe: %1</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Salva come PDF</translation>
    </message>
    <message>
        <source>PDF Documents (*.pdf)</source>
        <translation>Documenti PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The report could not be saved as %1.</source>
        <translation>Impossibile salvare il resoconto come %1.</translation>
    </message>
    <message>
        <source>Save as CSV</source>
        <translation>Salva come CSV</translation>
    </message>
    <message>
        <source>CSV Files (*.csv)</source>
        <translation>File CSV (*.csv)</translation>
    </message>
</context>
<context>
    <name>ProgressStore</name>
    <message>
        <source>%1 is not a file.</source>
        <translation>%1 non è un file.</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made.</source>
        <translation>impossibile creare la cartella %1.</translation>
    </message>
    <message>
        <source>the SQLite driver of Qt is not installed.</source>
        <translation>il driver SQLite di Qt non è installato.</translation>
    </message>
    <message>
        <source>the database cannot be read.</source>
        <translation>impossibile leggere il database.</translation>
    </message>
    <message>
        <source>it was written by a newer version of the program.</source>
        <translation>è stato scritto da una versione più recente del programma.</translation>
    </message>
    <message>
        <source>The children&apos;s progress cannot be recorded: %1 The game goes on without recording it.</source>
        <translation>Impossibile registrare i progressi dei bambini: %1 Il gioco continua senza registrarli.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Enter a name for the new file</source>
        <translation>Inserisci un nome per il nuovo file</translation>
    </message>
    <message>
        <source>This copy of the program has no speech. Install the packages speech-dispatcher, speech-dispatcher-espeak-ng and qt6-speech-speechd-plugin.</source>
        <translation>Questa copia del programma non ha la sintesi vocale. Installare i pacchetti speech-dispatcher, speech-dispatcher-espeak-ng e qt6-speech-speechd-plugin.</translation>
    </message>
    <message>
        <source>No voice for the language of this list (%1). Install espeak-ng&apos;s voices for speech-dispatcher: the package speech-dispatcher-espeak-ng.</source>
        <translation>Nessuna voce per la lingua di questo elenco (%1). Installare le voci di espeak-ng per speech-dispatcher: il pacchetto speech-dispatcher-espeak-ng.</translation>
    </message>
    <message>
        <source>The speech service is not running or has no voices. Install the packages speech-dispatcher, speech-dispatcher-espeak-ng and qt6-speech-speechd-plugin, and check that the computer has a sound device.</source>
        <translation>Il servizio di sintesi vocale non è in funzione o non ha voci. Installare i pacchetti speech-dispatcher, speech-dispatcher-espeak-ng e qt6-speech-speechd-plugin, e verificare che il computer abbia un dispositivo audio.</translation>
    </message>
</context>
<context>
    <name>ReadAloudControls</name>
    <message>
        <source>Read &amp;Aloud</source>
        <translation>&amp;Leggi ad alta voce</translation>
    </message>
    <message>
        <source>Say It Again</source>
        <translation>Ripeti</translation>
    </message>
</context>
<context>
    <name>SayAgainButton</name>
    <message>
        <source>Say It Again</source>
        <translation>Ripeti</translation>
    </message>
</context>
<context>
    <name>SorryDialog</name>
    <message>
        <source>SORRY !</source>
        <translation>PECCATO!</translation>
    </message>
    <message>
        <source>WORD:</source>
        <extracomment>End screen: the word that was not guessed, in capitals like the heading.</extracomment>
        <translation>PAROLA:</translation>
    </message>
    <message>
        <source>The word</source>
        <translation>La parola</translation>
    </message>
    <message>
        <source>DEFINITION:</source>
        <extracomment>End screen: the clue of the word, in capitals like the heading.</extracomment>
        <translation>DEFINIZIONE:</translation>
    </message>
    <message>
        <source>Definition</source>
        <translation>Definizione</translation>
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
        <translation>Lettere</translation>
    </message>
    <message>
        <source>Digits</source>
        <translation>Cifre</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>The names of the groups of tiles on the board, such as &quot;Letters and digits&quot;.</extracomment>
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>Latin letters</source>
        <translation>Lettere latine</translation>
    </message>
    <message>
        <source>Greek letters</source>
        <translation>Lettere greche</translation>
    </message>
    <message>
        <source>Cyrillic letters</source>
        <translation>Lettere cirilliche</translation>
    </message>
</context>
<context>
    <name>WelcomeDialog</name>
    <message>
        <source>Welcome to Tamblor Hangman</source>
        <translation>Benvenuto in Tamblor Hangman</translation>
    </message>
    <message>
        <source>Welcome to Tamblor Hangman. Before starting, you must open a word list. Select an option below.</source>
        <translation>Benvenuto in Tamblor Hangman. Prima di iniziare, devi aprire un elenco di parole. Scegli un&apos;opzione qui sotto.</translation>
    </message>
    <message>
        <source>Open the sample word list, %1</source>
        <extracomment>%1 is the file name of the sample list, &quot;WORDS.DAT&quot; or the language&apos;s own list</extracomment>
        <translation>Apri l&apos;elenco di parole di esempio, %1</translation>
    </message>
    <message>
        <source>Select a word list to open</source>
        <translation>Seleziona un elenco di parole da aprire</translation>
    </message>
    <message>
        <source>Create a new word list</source>
        <translation>Crea un nuovo elenco di parole</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>For a child who cannot read yet: Game &gt; Read Aloud says each letter, the word and what it means, in the language of the list.</source>
        <translation>Per un bambino che non sa ancora leggere: Gioco &gt; Leggi ad alta voce dice ogni lettera, la parola e il suo significato, nella lingua dell&apos;elenco.</translation>
    </message>
</context>
<context>
    <name>WhoIsPlayingDialog</name>
    <message>
        <source>Who is playing?</source>
        <translation>Chi gioca?</translation>
    </message>
    <message>
        <source>Names</source>
        <translation>Nomi</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Gioca</translation>
    </message>
</context>
<context>
    <name>WordList</name>
    <message>
        <source>%1 could not be converted to a word list, and it was not changed: %2</source>
        <translation>Impossibile convertire %1 in un elenco di parole, e non è stato modificato: %2</translation>
    </message>
    <message>
        <source>This file does not appear to be in the current word list format. It might be from an older version of Tamblor Hangman or Lexiwend. The software will attempt to automatically update it. A backup copy will be saved as %1. If errors occur after this update, exit the program and restore your old file from %2</source>
        <translation>Questo file non sembra essere nel formato attuale degli elenchi di parole. Potrebbe venire da una versione precedente di Tamblor Hangman o di Lexiwend. Il programma cercherà di aggiornarlo automaticamente. Una copia di sicurezza sarà salvata come %1. Se dopo questo aggiornamento si verificano errori, esci dal programma e ripristina il tuo vecchio file da %2</translation>
    </message>
    <message>
        <source>%1 holds bytes that are not UTF-8 text (the first on line %2, byte 0x%3). They show as the replacement character �, and saving the list keeps that character in their place.</source>
        <translation>%1 contiene byte che non sono testo UTF-8 (il primo alla riga %2, byte 0x%3). Appaiono come il carattere sostitutivo �, e salvando l&apos;elenco quel carattere resta al loro posto.</translation>
    </message>
</context>
<context>
    <name>WordListBox</name>
    <message>
        <source>Word List</source>
        <extracomment>The list of the words of the file being edited.</extracomment>
        <translation>Elenco di parole</translation>
    </message>
    <message>
        <source>Type the beginning of a word to find it in the list</source>
        <translation>Digita l&apos;inizio di una parola per trovarla nell&apos;elenco</translation>
    </message>
</context>
<context>
    <name>WordListFormat</name>
    <message>
        <source>%1 is %2 bytes, too large for a word list: %3</source>
        <translation>%1 occupa %2 byte, troppi per un elenco di parole: %3</translation>
    </message>
    <message>
        <source>%1 holds more bytes than a word list can: %2</source>
        <translation>%1 contiene più byte di quanti ne possa contenere un elenco di parole: %2</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file</source>
        <translation>%1 è una cartella, non un file</translation>
    </message>
    <message>
        <source>%1 is not a regular file (it is a device, a pipe or a socket); only regular files are read</source>
        <translation>%1 non è un file normale (è un dispositivo, una pipe o un socket); vengono letti solo file normali</translation>
    </message>
    <message>
        <source>%1: the folder does not exist</source>
        <translation>%1: la cartella non esiste</translation>
    </message>
    <message>
        <source>%1 changed while it was opened</source>
        <translation>%1 è cambiato mentre veniva aperto</translation>
    </message>
    <message>
        <source>%1 is a folder; nothing was written</source>
        <translation>%1 è una cartella; non è stato scritto nulla</translation>
    </message>
    <message>
        <source>%1 is not a regular file (it is a device, a pipe or a socket); nothing was written</source>
        <translation>%1 non è un file normale (è un dispositivo, una pipe o un socket); non è stato scritto nulla</translation>
    </message>
    <message>
        <source>%1 is not a word list, nor a list of the old fixed-record format; it was not changed</source>
        <translation>%1 non è un elenco di parole, né un elenco del vecchio formato a record fissi; non è stato modificato</translation>
    </message>
    <message>
        <source> and 1 other</source>
        <translation> e 1 altro</translation>
    </message>
    <message>
        <source> and %1 others</source>
        <translation> e altri %1</translation>
    </message>
    <message>
        <source>%1 cannot be saved: the folder %2 does not exist</source>
        <translation>%1 non può essere salvato: la cartella %2 non esiste</translation>
    </message>
    <message>
        <source>%1 cannot be saved: no file can be written in the folder %2 (%3)</source>
        <translation>%1 non può essere salvato: nessun file può essere scritto nella cartella %2 (%3)</translation>
    </message>
    <message>
        <source>A word list holds at most %1 entries; this one has %2. Delete some entries before saving.</source>
        <translation>Un elenco di parole contiene al massimo %1 voci; questo ne ha %2. Elimina alcune voci prima di salvare.</translation>
    </message>
    <message>
        <source>a word list file is at most %1 bytes</source>
        <translation>un file di elenco di parole occupa al massimo %1 byte</translation>
    </message>
    <message>
        <source>%1 is no word list: it holds a field longer than any text of a list (at most 32767 characters, %2 bytes); it was read no further</source>
        <translation>%1 non è un elenco di parole: contiene un campo più lungo di qualsiasi testo di un elenco (al massimo 32767 caratteri, %2 byte); la lettura si è fermata lì</translation>
    </message>
    <message>
        <source>word</source>
        <translation>la sua parola</translation>
    </message>
    <message>
        <source>definition</source>
        <translation>la sua definizione</translation>
    </message>
    <message>
        <source>Entry %1 cannot be saved: its %2 takes %3 bytes, and a text of a word list takes at most %4 (32767 characters); nothing was written. Shorten it before saving.</source>
        <translation>Impossibile salvare la voce %1: %2 occupa %3 byte, e un testo di un elenco di parole ne occupa al massimo %4 (32767 caratteri); non è stato scritto nulla. Accorcialo prima di salvare.</translation>
    </message>
    <message>
        <source>%1 cannot be saved: the list takes %2 bytes, and a word list file is at most %3 bytes (its characters take several bytes each); nothing was written. Delete some entries or shorten their texts.</source>
        <translation>Impossibile salvare %1: l&apos;elenco occupa %2 byte, e un file di elenco di parole occupa al massimo %3 byte (ognuno dei suoi caratteri occupa più byte); non è stato scritto nulla. Elimina alcune voci o accorcia i loro testi.</translation>
    </message>
</context>
<context>
    <name>WordListFormat::ListStream</name>
    <message>
        <source>%1 is no word list: it holds more than %2 entries, the most a list holds; it was read no further</source>
        <translation>%1 non è un elenco di parole: contiene più di %2 voci, il massimo di un elenco; la lettura si è fermata lì</translation>
    </message>
</context>
<context>
    <name>WordListTool</name>
    <message>
        <source>%1, %2: %3 has more than %4 characters; the game never plays it</source>
        <translation>%1, %2: %3 ha più di %4 caratteri; il gioco non la gioca mai</translation>
    </message>
    <message>
        <source>%1, %2: %3 has no letter and no digit; no game can guess it</source>
        <translation>%1, %2: %3 non ha né lettere né cifre; nessuna partita può indovinarla</translation>
    </message>
    <message>
        <source>%1, %2: %3 is the word of %4 again</source>
        <translation>%1, %2: %3 è di nuovo la parola di %4</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>standard input</translation>
    </message>
    <message>
        <source>%1 exists; give --force to replace it</source>
        <translation>%1 esiste; usa --force per sostituirlo</translation>
    </message>
    <message>
        <source>bad separator %1: --separator takes tab, comma or semicolon</source>
        <translation>separatore errato %1: --separator vuole tab, comma o semicolon</translation>
    </message>
    <message>
        <source>--separator tells how the columns of a table are separated; %1 is a KVTML document</source>
        <translation>--separator indica come sono separate le colonne di una tabella; %1 è un documento KVTML</translation>
    </message>
    <message>
        <source>--translation chooses a translation of a KVTML document; %1 is a text</source>
        <translation>--translation sceglie una traduzione di un documento KVTML; %1 è un testo</translation>
    </message>
    <message>
        <source>nothing was written to %1</source>
        <translation>non è stato scritto nulla in %1</translation>
    </message>
    <message>
        <source>%1 gives no words%2; nothing was written</source>
        <translation>%1 non dà nessuna parola%2; non è stato scritto nulla</translation>
    </message>
    <message>
        <source>This word list does not contain any words. It will not be saved.</source>
        <translation>Questo elenco di parole non contiene nessuna parola. Non verrà salvato.</translation>
    </message>
    <message>
        <source>%1 holds %2 words, but a word list holds at most %3; nothing was written</source>
        <translation>%1 contiene %2 parole, ma un elenco di parole ne contiene al massimo %3; non è stato scritto nulla</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>impossibile scrivere %1: %2</translation>
    </message>
    <message>
        <source>%1: %2 written</source>
        <translation>%1: %2 scritte</translation>
    </message>
    <message>
        <source>1 entry</source>
        <translation>1 voce</translation>
    </message>
    <message>
        <source>%1 entries</source>
        <translation>%1 voci</translation>
    </message>
    <message>
        <source>replace LIST.DAT if it exists</source>
        <translation>sostituisce LIST.DAT se esiste</translation>
    </message>
    <message>
        <source>what separates the columns of a table</source>
        <translation>ciò che separa le colonne di una tabella</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>the KVTML translation to import</source>
        <translation>la traduzione KVTML da importare</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>0 (not a number)</source>
        <translation>0 (non è un numero)</translation>
    </message>
    <message>
        <source>Longest word length: %1</source>
        <translation>Lunghezza della parola più lunga: %1</translation>
    </message>
    <message>
        <source>Longest definition length: %1</source>
        <translation>Lunghezza della definizione più lunga: %1</translation>
    </message>
    <message>
        <source>Entry count: %1</source>
        <translation>Numero di voci: %1</translation>
    </message>
    <message>
        <source>Pairs in the file: %1</source>
        <translation>Coppie nel file: %1</translation>
    </message>
    <message>
        <source>(not a number)</source>
        <translation>(non è un numero)</translation>
    </message>
    <message>
        <source>%1: current word list format</source>
        <translation>%1: formato attuale degli elenchi di parole</translation>
    </message>
    <message>
        <source>header: longest word %1, longest definition %2, entry count %3; %4 in the file</source>
        <translation>intestazione: parola più lunga %1, definizione più lunga %2, numero di voci %3; %4 nel file</translation>
    </message>
    <message>
        <source>1 pair</source>
        <translation>1 coppia</translation>
    </message>
    <message>
        <source>%1 pairs</source>
        <translation>%1 coppie</translation>
    </message>
    <message>
        <source>problem: </source>
        <translation>problema: </translation>
    </message>
    <message>
        <source>No problems found.</source>
        <translation>Nessun problema trovato.</translation>
    </message>
    <message>
        <source>1 problem found.</source>
        <translation>1 problema trovato.</translation>
    </message>
    <message>
        <source>%1 problems found.</source>
        <translation>%1 problemi trovati.</translation>
    </message>
    <message>
        <source>entry %1: a character that KVTML cannot hold (a control character) was left out of its word or definition</source>
        <translation>voce %1: un carattere che KVTML non può contenere (un carattere di controllo) è stato tralasciato dalla sua parola o definizione</translation>
    </message>
    <message>
        <source>entry %1: a tab in its word or definition was written as a space</source>
        <translation>voce %1: una tabulazione nella sua parola o definizione è stata scritta come spazio</translation>
    </message>
    <message>
        <source>%1 is already Windows-1252 text; nothing was changed.</source>
        <translation>%1 è già testo Windows-1252; non è stato cambiato nulla.</translation>
    </message>
    <message>
        <source>%1 holds characters that Windows-1252 cannot: %2; nothing was changed</source>
        <translation>%1 contiene caratteri che Windows-1252 non può contenere: %2; non è stato cambiato nulla</translation>
    </message>
    <message>
        <source>Converted %1 to Windows-1252 text</source>
        <translation>%1 convertito in testo Windows-1252</translation>
    </message>
    <message>
        <source>convert rewrites a file in place; it does not read standard input</source>
        <translation>convert riscrive un file sul posto; non legge lo standard input</translation>
    </message>
    <message>
        <source>%1 is already in the current format; nothing was changed.</source>
        <translation>%1 è già nel formato attuale; non è stato cambiato nulla.</translation>
    </message>
    <message>
        <source>converting %1 failed, and it was not changed: %2</source>
        <translation>la conversione di %1 non è riuscita, e non è stato modificato: %2</translation>
    </message>
    <message>
        <source>Converted %1 to the current format; the old file is kept in %2</source>
        <translation>%1 convertito nel formato attuale; il vecchio file è conservato in %2</translation>
    </message>
    <message>
        <source>print the header numbers and every entry as read</source>
        <translation>stampa i numeri dell&apos;intestazione e ogni voce così come è letta</translation>
    </message>
    <message>
        <source>print JSON</source>
        <translation>stampa JSON</translation>
    </message>
    <message>
        <source>report problems a game meets: header numbers, too few words,
long words, words with nothing to guess (no letter, no digit),
texts longer than a list holds, duplicates, text that is not
Windows-1252</source>
        <translation>segnala i problemi che incontra una partita: numeri dell&apos;intestazione,
troppo poche parole, parole lunghe, parole senza niente da indovinare
(né lettere né cifre), testi più lunghi di quanto contenga un elenco,
doppioni, testo che non è Windows-1252</translation>
    </message>
    <message>
        <source>print the list as UTF-8 lines &quot;word&lt;TAB&gt;definition&quot;; a tab
inside a word or definition is written as a space (with a
warning), since it would split the line on import. --kvtml
prints a KVTML 2 document instead: one translation, the
definitions as comments; a control character, which XML cannot
hold, is left out (with a warning)</source>
        <translation>stampa l&apos;elenco come righe UTF-8 «parola&lt;TAB&gt;definizione»; una
tabulazione dentro una parola o una definizione è scritta come spazio
(con un avviso), perché dividerebbe la riga all&apos;importazione. --kvtml
stampa invece un documento KVTML 2: una traduzione, le definizioni
come commenti; un carattere di controllo, che XML non può contenere,
è tralasciato (con un avviso)</translation>
    </message>
    <message>
        <source>print KVTML</source>
        <translation>stampa KVTML</translation>
    </message>
    <message>
        <source>convert a list of the old fixed-record format in place, as the
game does, keeping the old file as the backup named below; a
file that is not an old list is refused and not changed.
--windows-1252 rewrites a list saved as UTF-8 in Windows-1252,
for older copies of the program, when that holds all its
characters (else it names those it cannot and changes nothing)</source>
        <translation>converte sul posto un elenco del vecchio formato a record fissi,
come fa il gioco, conservando il vecchio file come la copia di
sicurezza indicata sotto; un file che non è un vecchio elenco è
rifiutato e non modificato.
--windows-1252 riscrive in Windows-1252 un elenco salvato in UTF-8,
per vecchie copie del programma, quando questo contiene tutti i suoi
caratteri (altrimenti indica quelli che non può e non cambia nulla)</translation>
    </message>
    <message>
        <source>rewrite a UTF-8 list in Windows-1252</source>
        <translation>riscrive un elenco UTF-8 in Windows-1252</translation>
    </message>
    <message>
        <source>Usage: hangman-wordlist COMMAND [OPTIONS] ARGUMENTS

Reads, checks and writes Tamblor Hangman word lists (.DAT files). A FILE to read may be
&quot;-&quot; for standard input; only regular files are read by name.

Commands:
</source>
        <translation>Uso: hangman-wordlist COMMAND [OPTIONS] ARGUMENTS

Legge, controlla e scrive gli elenchi di parole di Tamblor Hangman (file .DAT). Un FILE da
leggere può essere «-» per lo standard input; per nome vengono letti solo file normali.

Comandi:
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
        <translation>  --help                      stampa questa guida
  --version                   stampa la versione del programma

show, export e check non cambiano mai un file. Una conversione conserva il vecchio file come
%1
dove lo conserva anche il gioco; ogni conversione sostituisce la copia della precedente.

Stato di uscita:
  0  successo (check: nessun problema trovato)
  1  check ha trovato problemi
  2  errore: argomenti errati, un file che non si può leggere o scrivere, o un file che
     non è un elenco di parole
  3  il file è nel vecchio formato a record fissi e non è stato modificato
</translation>
    </message>
    <message>
        <source>warning: %1</source>
        <translation>avviso: %1</translation>
    </message>
    <message>
        <source>note: %1</source>
        <translation>nota: %1</translation>
    </message>
    <message>
        <source>&quot;%1…&quot; (%2 characters)</source>
        <translation>«%1…» (%2 caratteri)</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot; (see hangman-wordlist --help)</source>
        <translation>comando sconosciuto «%1» (vedi hangman-wordlist --help)</translation>
    </message>
    <message>
        <source>unknown option %1 for %2 (see hangman-wordlist --help)</source>
        <translation>opzione sconosciuta %1 per %2 (vedi hangman-wordlist --help)</translation>
    </message>
    <message>
        <source>usage: hangman-wordlist %1</source>
        <translation>uso: hangman-wordlist %1</translation>
    </message>
    <message>
        <source>%1: no such file</source>
        <translation>%1: file inesistente</translation>
    </message>
    <message>
        <source>%1 is of the old fixed-record format and was not changed; &apos;hangman-wordlist convert&apos; converts it</source>
        <translation>%1 è nel vecchio formato a record fissi e non è stato modificato; «hangman-wordlist convert» lo converte</translation>
    </message>
    <message>
        <source>%1 is a symbolic link to a file that does not exist; nothing was written</source>
        <translation>%1 è un collegamento simbolico a un file che non esiste; non è stato scritto nulla</translation>
    </message>
    <message>
        <source>unknown encoding %1: --encoding takes one of %2</source>
        <translation>codifica sconosciuta %1: --encoding vuole una tra %2</translation>
    </message>
    <message>
        <source>--encoding tells how a table is encoded; %1 is a KVTML document, which says so itself</source>
        <translation>--encoding indica come è codificata una tabella; %1 è un documento KVTML, che lo dice da sé</translation>
    </message>
    <message>
        <source>%1 is not UTF-8 text; if it was saved in a legacy code page, name it with --encoding, as in --encoding %2</source>
        <translation>%1 non è testo UTF-8; se è stato salvato in una vecchia tabella codici, indicala con --encoding, come in --encoding %2</translation>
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
        <translation>scrive LIST.DAT da FILE, nell&apos;ordine di FILE: una tabella di parole
e delle loro definizioni (testo separato da tabulazioni o CSV come lo
salvano i fogli di calcolo, in UTF-8, in UTF-16 con il suo indicatore
dell&apos;ordine dei byte, o nella vecchia tabella codici indicata da
--encoding: da windows-1250 a 1258, da ISO-8859-1 a 15; una prima riga
di nomi di colonne è tralasciata), o un documento KVTML (versione 2 o
1), le cui voci danno il testo di una traduzione come parola e il suo
commento come definizione. Le colonne sono riconosciute dal contenuto;
--separator tab, comma o semicolon le indica. --translation ID sceglie
una traduzione KVTML (predefinita: la prima del file). Le voci segnate
come inattive e le voci senza testo sono tralasciate. I testi in
qualsiasi alfabeto sono conservati: un elenco che Windows-1252 non può
contenere è scritto in UTF-8. Un LIST.DAT esistente è sostituito solo
con --force; un collegamento simbolico che non porta a nessun file, mai.
Avvisa di parole doppie, di parole che il gioco non gioca mai e delle
virgolette, che un elenco conserva come apostrofi</translation>
    </message>
    <message>
        <source>the legacy code page of a table</source>
        <translation>la vecchia tabella codici di una tabella</translation>
    </message>
    <message>
        <source>E</source>
        <translation>E</translation>
    </message>
    <message>
        <source>%1, %2 (set for the list)</source>
        <translation>%1, %2 (impostata per l&apos;elenco)</translation>
    </message>
    <message>
        <source>%1, %2 (told by its letters)</source>
        <translation>%1, %2 (dedotta dalle sue lettere)</translation>
    </message>
    <message>
        <source>%1, %2 (the desktop&apos;s)</source>
        <translation>%1, %2 (quella del desktop)</translation>
    </message>
    <message>
        <source>Language: %1</source>
        <translation>Lingua: %1</translation>
    </message>
</context>
<context>
    <name>WordPanel</name>
    <message>
        <source>Word</source>
        <extracomment>The word on the board being guessed, letter by letter.</extracomment>
        <translation>Parola</translation>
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
