<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AboutForm</name>
    <message>
        <source>About Tamblor Hangman</source>
        <translation>À propos de Tamblor Hangman</translation>
    </message>
    <message>
        <source>Program icon</source>
        <translation>Icône du programme</translation>
    </message>
    <message>
        <source>Tamblor Hangman</source>
        <translation>Tamblor Hangman</translation>
    </message>
    <message>
        <source>Copyright © 2026 Zentaric. This program is free software under the GNU General Public License, version 3 or later; it comes with no warranty.</source>
        <translation>Copyright © 2026 Zentaric. Ce programme est un logiciel libre sous la licence publique générale GNU, version 3 ou ultérieure ; il est fourni sans aucune garantie.</translation>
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
        <translation>  arithmetic [OPTIONS] LIST.DAT  ajoute des calculs à LIST.DAT (une nouvelle liste si
                              elle n&apos;existe pas) : la réponse est le mot (« 12 »), le
                              calcul la définition (« 3 x 4 ») ; la liste est enregistrée
                              dans l&apos;ordre de saisie. Le jeu joue une telle liste avec
                              des touches de chiffres ; sa page d&apos;aide « Listes de
                              calcul » (Aide dans le jeu, ou F1 dans la fenêtre Ajouter
                              des opérations mathématiques de l&apos;éditeur) en dit plus
      --addition, --subtraction, --multiplication, --division
                              les opérations à faire (les quatre si aucune n&apos;est nommée)
      --from N, --to N        l&apos;intervalle des deux nombres (par défaut 1 à 10), dans
                              un ordre ou l&apos;autre ; 2.5 compte pour 2 et 3.5 pour 4
      --all                   toutes les paires de nombres de l&apos;intervalle (par défaut)
      --random N              N paires tirées au hasard pour chaque opération
      --seed N                tire les mêmes paires pour le même N
      --negative              autorise les soustractions au résultat négatif
      --fractions             autorise les divisions avec reste (« 7 ÷ 2 » donne « 3 1/2 »)
</translation>
    </message>
    <message>
        <source>bad range %1 to %2: each end must be a number from -32768 to 32767; nothing was written</source>
        <translation>intervalle incorrect %1 à %2 : chaque borne doit être un nombre de -32768 à 32767 ; rien n&apos;a été écrit</translation>
    </message>
    <message>
        <source>--all and --random exclude each other; nothing was written</source>
        <translation>--all et --random s&apos;excluent ; rien n&apos;a été écrit</translation>
    </message>
    <message>
        <source>bad count %1: --random takes a whole number from 1 to %2; nothing was written</source>
        <translation>nombre incorrect %1 : --random attend un nombre entier de 1 à %2 ; rien n&apos;a été écrit</translation>
    </message>
    <message>
        <source>bad seed %1: --seed takes a whole number from 0 to 4294967295</source>
        <translation>graine incorrecte %1 : --seed attend un nombre entier de 0 à 4294967295</translation>
    </message>
    <message>
        <source>%1 is a folder, not a word list</source>
        <translation>%1 est un dossier, pas une liste de mots</translation>
    </message>
    <message>
        <source>%1 is of the old fixed-record format and was not changed; &apos;hangman-wordlist convert&apos; converts it</source>
        <translation>%1 est à l&apos;ancien format à enregistrements fixes et n&apos;a pas été modifié ; « hangman-wordlist convert » le convertit</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>impossible de lire %1 : %2</translation>
    </message>
    <message>
        <source>%1 Nothing was written to %2.</source>
        <translation>%1 Rien n&apos;a été écrit dans %2.</translation>
    </message>
    <message>
        <source>no problem can be made from the range %1 to %2; nothing was written</source>
        <translation>aucun calcul ne peut être formé avec l&apos;intervalle %1 à %2 ; rien n&apos;a été écrit</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>impossible d&apos;écrire %1 : %2</translation>
    </message>
    <message>
        <source>%1: %2 problems added, %3 entries written</source>
        <translation>%1 : %2 calculs ajoutés, %3 entrées écrites</translation>
    </message>
</context>
<context>
    <name>ArithmeticProblems</name>
    <message>
        <source>Overflow: the answer of %1 is outside -32768 to 32767.</source>
        <translation>Dépassement : le résultat de %1 sort de l&apos;intervalle -32768 à 32767.</translation>
    </message>
    <message>
        <source>A word list holds at most %1 entries.</source>
        <translation>Une liste de mots contient au plus %1 entrées.</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>Dépassement</translation>
    </message>
</context>
<context>
    <name>Artwork</name>
    <message>
        <source>Guess the word, one letter at a time!</source>
        <translation>Devine le mot, une lettre à la fois !</translation>
    </message>
</context>
<context>
    <name>BoardView</name>
    <message>
        <source>Show Hint</source>
        <translation>Afficher l&apos;indice</translation>
    </message>
    <message>
        <source>Choose a word list: Game → Select Word List</source>
        <translation>Choisissez une liste de mots : Jeu → Choisir une liste de mots</translation>
    </message>
    <message>
        <source>Word list in use</source>
        <translation>Liste de mots utilisée</translation>
    </message>
    <message>
        <source>Game board</source>
        <translation>Plateau de jeu</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
</context>
<context>
    <name>ClassroomFile</name>
    <message>
        <source>it is too large.</source>
        <translation>il est trop grand.</translation>
    </message>
    <message>
        <source>it is damaged or was not copied whole.</source>
        <translation>il est endommagé ou n&apos;a pas été copié en entier.</translation>
    </message>
    <message>
        <source>it holds no results of this program.</source>
        <translation>il ne contient aucun résultat de ce programme.</translation>
    </message>
    <message>
        <source>it was written by a newer version of the program.</source>
        <translation>il a été écrit par une version plus récente du programme.</translation>
    </message>
    <message>
        <source>%1 was skipped: %2</source>
        <translation>%1 a été ignoré : %2</translation>
    </message>
</context>
<context>
    <name>CongratsDialog</name>
    <message>
        <source>CONGRATULATIONS !</source>
        <translation>FÉLICITATIONS !</translation>
    </message>
    <message>
        <source>WORD:</source>
        <extracomment>End screen: the word that was guessed, in capitals like the heading.</extracomment>
        <translation>MOT :</translation>
    </message>
    <message>
        <source>The word</source>
        <translation>Le mot</translation>
    </message>
    <message>
        <source>DEFINITION:</source>
        <extracomment>End screen: the clue of the word, in capitals like the heading.</extracomment>
        <translation>DÉFINITION :</translation>
    </message>
    <message>
        <source>Definition</source>
        <translation>Définition</translation>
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
        <translation>Créer une nouvelle liste de mots</translation>
    </message>
    <message>
        <source>Create by &amp;entering words</source>
        <translation>Créer en &amp;saisissant des mots</translation>
    </message>
    <message>
        <source>Create by &amp;transferring words from another word list</source>
        <translation>Créer en &amp;transférant des mots d&apos;une autre liste</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>You must enter the name for the new file.</source>
        <translation>Vous devez saisir le nom du nouveau fichier.</translation>
    </message>
    <message>
        <source>%1 already exists. Opening existing file.</source>
        <translation>%1 existe déjà. Ouverture du fichier existant.</translation>
    </message>
    <message>
        <source>%1 is the word list being played, and the words are copied from it. Choose another name for the new word list.</source>
        <translation>%1 est la liste de mots en jeu, et les mots en sont copiés. Choisissez un autre nom pour la nouvelle liste de mots.</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Créer</translation>
    </message>
</context>
<context>
    <name>CustomWordListEditor</name>
    <message>
        <source>Type mismatch: %1</source>
        <translation>Types incompatibles : %1</translation>
    </message>
    <message>
        <source>Word Transfer</source>
        <translation>Transfert de mots</translation>
    </message>
    <message>
        <source>Open &amp;Source Word List</source>
        <translation>Ouvrir la liste &amp;source</translation>
    </message>
    <message>
        <source>Open &amp;Destination Word List</source>
        <translation>Ouvrir la liste de &amp;destination</translation>
    </message>
    <message>
        <source>Save In &amp;Alphabetical Order</source>
        <translation>Enregistrer par ordre &amp;alphabétique</translation>
    </message>
    <message>
        <source>Save In &amp;Entry Order</source>
        <translation>Enregistrer da&amp;ns l&apos;ordre de saisie</translation>
    </message>
    <message>
        <source>Sa&amp;ve</source>
        <translation>En&amp;registrer</translation>
    </message>
    <message>
        <source>Save and E&amp;xit</source>
        <translation>Enregistrer et q&amp;uitter</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>Source Word List:</source>
        <translation>Liste source :</translation>
    </message>
    <message>
        <source>Destination Word List:</source>
        <translation>Liste de destination :</translation>
    </message>
    <message>
        <source>S&amp;ource</source>
        <translation>S&amp;ource</translation>
    </message>
    <message>
        <source>Des&amp;tination</source>
        <translation>Des&amp;tination</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Destination</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>A&amp;jouter</translation>
    </message>
    <message>
        <source>De&amp;lete</source>
        <translation>Supp&amp;rimer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation>%1 dans %2</translation>
    </message>
    <message>
        <source>The changes to %1 are not saved. Save them before %2 is opened?</source>
        <translation>Les modifications de %1 ne sont pas enregistrées. Les enregistrer avant d&apos;ouvrir %2 ?</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Source file name must be different than destination file name.</source>
        <translation>Le fichier source doit être différent du fichier de destination.</translation>
    </message>
    <message>
        <source>Destination file name must be different than source file name.</source>
        <translation>Le fichier de destination doit être différent du fichier source.</translation>
    </message>
    <message>
        <source>You must select a destination word list.</source>
        <translation>Vous devez choisir une liste de destination.</translation>
    </message>
    <message>
        <source>You must select a source word list.</source>
        <translation>Vous devez choisir une liste source.</translation>
    </message>
    <message>
        <source>This word is not in the source database.</source>
        <translation>Ce mot n&apos;est pas dans la liste source.</translation>
    </message>
    <message>
        <source>A word list holds at most %1 entries: the destination has %2, so these %3 words were not added.</source>
        <translation>Une liste de mots contient au plus %1 entrées : la destination en a %2, donc ces %3 mots n&apos;ont pas été ajoutés.</translation>
    </message>
    <message numerus="yes">
        <source> and %n more</source>
        <translation>
            <numerusform> et %n autre</numerusform>
            <numerusform> et %n autres</numerusform>
        </translation>
    </message>
    <message>
        <source>The destination already holds %1. It now holds them twice; Delete removes a word added by mistake.</source>
        <translation>La destination contient déjà %1. Elle les contient maintenant deux fois ; Supprimer retire un mot ajouté par erreur.</translation>
    </message>
    <message>
        <source>This word list does not contain any words. It will not be saved.</source>
        <translation>Cette liste ne contient aucun mot. Elle ne sera pas enregistrée.</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
</context>
<context>
    <name>DatabaseEditor</name>
    <message>
        <source>Word List Editor</source>
        <translation>Éditeur de listes de mots</translation>
    </message>
    <message>
        <source>Word &amp;List</source>
        <extracomment>The list of words being edited (a word list file), not a list in general.</extracomment>
        <translation>&amp;Liste de mots</translation>
    </message>
    <message>
        <source>&amp;Word</source>
        <extracomment>The word to be guessed in the game, as one entry of the list.</extracomment>
        <translation>Mo&amp;t</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Mot</translation>
    </message>
    <message>
        <source>De&amp;finition</source>
        <extracomment>The clue shown for the word: a short explanation a child reads.</extracomment>
        <translation>Dé&amp;finition</translation>
    </message>
    <message>
        <source>Definition</source>
        <translation>Définition</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>A&amp;jouter</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>A&amp;nnuler</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>&amp;Save and Exit</source>
        <translation>Enreg. et &amp;quitter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Ouvrir...</translation>
    </message>
    <message>
        <source>Save In &amp;Alphabetical Order</source>
        <translation>Enregistrer par ordre &amp;alphabétique</translation>
    </message>
    <message>
        <source>Save In &amp;Entry Order</source>
        <translation>Enregistrer da&amp;ns l&apos;ordre de saisie</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Save and E&amp;xit</source>
        <translation>Enregistrer et q&amp;uitter</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler la saisie</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Cou&amp;per</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>C&amp;oller</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Tout sélectionner</translation>
    </message>
    <message>
        <source>Add &amp;Math Functions</source>
        <translation>Ajouter des opérations &amp;mathématiques</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>Type mismatch</source>
        <translation>Types incompatibles</translation>
    </message>
    <message>
        <source>A word list holds at most %1 entries, and this one is full. Delete an entry before adding another.</source>
        <translation>Une liste de mots contient au plus %1 entrées, et celle-ci est pleine. Supprimez une entrée avant d&apos;en ajouter une autre.</translation>
    </message>
    <message>
        <source>No word list file is open, so these words cannot be saved.</source>
        <translation>Aucun fichier de liste de mots n&apos;est ouvert, ces mots ne peuvent donc pas être enregistrés.</translation>
    </message>
    <message>
        <source>This word list does not contain any words. It will not be saved.</source>
        <translation>Cette liste ne contient aucun mot. Elle ne sera pas enregistrée.</translation>
    </message>
    <message>
        <source>Error loading from file.</source>
        <translation>Erreur lors du chargement du fichier.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>%1 was not opened: %2</source>
        <translation>%1 n&apos;a pas été ouvert : %2</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <comment>button: change the chosen entry</comment>
        <translation>Modifi&amp;er</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <comment>menu of undo, cut, copy and paste</comment>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;Import…</source>
        <translation>&amp;Importer…</translation>
    </message>
    <message>
        <source>Line %1 is not %2 text.</source>
        <translation>La ligne %1 n&apos;est pas du texte %2.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>%1 was not imported: %2</source>
        <translation>%1 n&apos;a pas été importé : %2</translation>
    </message>
    <message>
        <source>%1 is not UTF-8 text: a spreadsheet saved it in a code page of its own. Choose the one that shows its letters right.</source>
        <translation>%1 n&apos;est pas du texte UTF-8 : un tableur l&apos;a enregistré dans une page de codes qui lui est propre. Choisissez celle qui affiche correctement ses lettres.</translation>
    </message>
    <message>
        <source>Encoding</source>
        <translation>Encodage</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>et %1 de plus</translation>
    </message>
    <message>
        <source>%1 was not imported:
%2</source>
        <translation>%1 n&apos;a pas été importé :
%2</translation>
    </message>
    <message>
        <source>%1 gives no words%2; nothing was imported.</source>
        <translation>%1 ne donne aucun mot%2 ; rien n&apos;a été importé.</translation>
    </message>
    <message>
        <source>With the %1 new entries of %2 the list would hold %3, but a word list holds at most %4 entries; nothing was imported.</source>
        <translation>Avec les %1 nouvelles entrées de %2, la liste en contiendrait %3, mais une liste de mots contient au plus %4 entrées ; rien n&apos;a été importé.</translation>
    </message>
    <message>
        <source>Sa&amp;ve As...</source>
        <translation>Enregistrer &amp;sous...</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Langua&amp;ge</source>
        <translation>Lan&amp;gue</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>The words of this list mix scripts whose letters look alike (Latin A, Greek Α, Cyrillic А), as in “%1”. The list was saved; the board shows the letters of each script on a row of their own, but a child may still take one for another.</source>
        <extracomment>After a save. %1 is a word of the list. The three letters in brackets are a Latin A, a Greek Alpha and a Cyrillic A: keep them as they are.</extracomment>
        <translation>Les mots de cette liste mélangent des écritures dont les lettres se ressemblent (A latin, Α grec, А cyrillique), comme dans « %1 ». La liste a été enregistrée ; le plateau montre les lettres de chaque écriture sur une rangée à part, mais un enfant peut encore les confondre.</translation>
    </message>
    <message>
        <source>The words of this list mix scripts whose letters look alike (Latin A, Greek Α, Cyrillic А), as in “%1” and “%2”. The list was saved; the board shows the letters of each script on a row of their own, but a child may still take one for another.</source>
        <extracomment>After a save. %1 and %2 are words of the list. The three letters in brackets are a Latin A, a Greek Alpha and a Cyrillic A: keep them as they are.</extracomment>
        <translation>Les mots de cette liste mélangent des écritures dont les lettres se ressemblent (A latin, Α grec, А cyrillique), comme dans « %1 » et « %2 ». La liste a été enregistrée ; le plateau montre les lettres de chaque écriture sur une rangée à part, mais un enfant peut encore les confondre.</translation>
    </message>
</context>
<context>
    <name>DialogPrompter</name>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
</context>
<context>
    <name>EditMathForm</name>
    <message>
        <source>Add Math Funtions To List</source>
        <translation>Ajouter des opérations mathématiques à la liste</translation>
    </message>
    <message>
        <source>&amp;Additon</source>
        <translation>Addi&amp;tion</translation>
    </message>
    <message>
        <source>&amp;Subtraction</source>
        <translation>&amp;Soustraction</translation>
    </message>
    <message>
        <source>&amp;Multiplication</source>
        <translation>&amp;Multiplication</translation>
    </message>
    <message>
        <source>&amp;Division</source>
        <translation>&amp;Division</translation>
    </message>
    <message>
        <source>Numbers &amp;from</source>
        <translation>Nom&amp;bres de</translation>
    </message>
    <message>
        <source>Numbers from</source>
        <translation>Nombres de</translation>
    </message>
    <message>
        <source>The first number of the range</source>
        <translation>Le premier nombre de l&apos;intervalle</translation>
    </message>
    <message>
        <source>&amp;to</source>
        <translation>&amp;à</translation>
    </message>
    <message>
        <source>to</source>
        <translation>à</translation>
    </message>
    <message>
        <source>The last number of the range</source>
        <translation>Le dernier nombre de l&apos;intervalle</translation>
    </message>
    <message>
        <source>&amp;Include all possible combinations in this range..</source>
        <translation>&amp;Inclure toutes les combinaisons possibles de cet intervalle.</translation>
    </message>
    <message>
        <source>&amp;Randomly generate </source>
        <translation>&amp;Générer au hasard </translation>
    </message>
    <message>
        <source>Randomly generate</source>
        <translation>Générer au hasard</translation>
    </message>
    <message>
        <source>combinations from this range for each selected operation.</source>
        <translation>combinaisons de cet intervalle pour chaque opération choisie.</translation>
    </message>
    <message>
        <source>combinations from this </source>
        <translation>combinaisons de cet </translation>
    </message>
    <message>
        <source>range for each selected operation.</source>
        <translation>intervalle pour chaque opération choisie.</translation>
    </message>
    <message>
        <source>Allow &amp;negative answers for subtraction</source>
        <translation>Autoriser les résultats &amp;négatifs pour la soustraction</translation>
    </message>
    <message>
        <source>Allow fra&amp;ctions in answers for division</source>
        <translation>Autoriser les fra&amp;ctions dans les résultats de division</translation>
    </message>
    <message>
        <source>Add F&amp;unctions</source>
        <translation>Ajouter les &amp;opérations</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Please enter a number</source>
        <translation>Veuillez saisir un nombre</translation>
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
        <translation>Fichier introuvable : %1</translation>
    </message>
    <message>
        <source>Subscript out of range</source>
        <translation>Indice hors limites</translation>
    </message>
    <message>
        <source>Cancel was selected.</source>
        <translation>Annuler a été choisi.</translation>
    </message>
    <message>
        <source>Path/File access error: %1 (%2)</source>
        <translation>Erreur d&apos;accès au chemin ou au fichier : %1 (%2)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
</context>
<context>
    <name>FileStamp</name>
    <message>
        <source>%1 has been changed by another program since it was opened here.

Write the words shown here over it? Choose No to keep the other version; the words shown here then stay unsaved.</source>
        <translation>%1 a été modifié par un autre programme depuis qu&apos;il a été ouvert ici.

Écrire les mots affichés ici par-dessus ? Choisissez Non pour garder l&apos;autre version ; les mots affichés ici restent alors non enregistrés.</translation>
    </message>
</context>
<context>
    <name>GallowsPicture</name>
    <message>
        <source>Gallows</source>
        <translation>Potence</translation>
    </message>
    <message>
        <source>%1 of %2 parts drawn</source>
        <translation>%1 parties dessinées sur %2</translation>
    </message>
</context>
<context>
    <name>GameBoard</name>
    <message>
        <source>Your word list has less than 2 words. You must select a word list with at least 2 words to play the game.</source>
        <translation>Votre liste contient moins de 2 mots. Vous devez choisir une liste d&apos;au moins 2 mots pour jouer.</translation>
    </message>
    <message>
        <source>Error in word list. Please select a different word list.</source>
        <translation>Erreur dans la liste de mots. Veuillez choisir une autre liste.</translation>
    </message>
    <message>
        <source>Not a number: OK leaves the setting as it is.</source>
        <translation>Ce n&apos;est pas un nombre : OK laisse le réglage tel quel.</translation>
    </message>
    <message>
        <source>At most 10: the gallows has ten parts. OK sets 10, the hint always offered.</source>
        <translation>Au plus 10 : la potence a dix parties. OK règle sur 10, l&apos;indice est toujours proposé.</translation>
    </message>
    <message>
        <source>At least 0: OK sets 0, which turns hints off.</source>
        <translation>Au moins 0 : OK règle sur 0, ce qui désactive les indices.</translation>
    </message>
    <message>
        <source>How many guesses remaining when hints are enabled? (0 disables hints, for 10 they are always enabled)</source>
        <translation>Combien d&apos;essais restants quand les indices s&apos;activent ? (0 désactive les indices, avec 10 ils sont toujours activés)</translation>
    </message>
    <message>
        <source>The letters on the board have changed, so a new word has been chosen.</source>
        <translation>Les lettres du plateau ont changé, un nouveau mot a donc été choisi.</translation>
    </message>
</context>
<context>
    <name>GameRules</name>
    <message>
        <source>No hint in database for this word.</source>
        <translation>Pas d&apos;indice dans la liste pour ce mot.</translation>
    </message>
</context>
<context>
    <name>HelpBook</name>
    <message>
        <source>it is not a regular file</source>
        <translation>ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>it is too large to be a help file</source>
        <translation>il est trop grand pour être un fichier d&apos;aide</translation>
    </message>
    <message>
        <source>it has no contents page</source>
        <translation>il n&apos;a pas de page de sommaire</translation>
    </message>
</context>
<context>
    <name>HelpBundle</name>
    <message>
        <source>the header</source>
        <translation>l&apos;en-tête</translation>
    </message>
    <message>
        <source>the tree of files</source>
        <translation>l&apos;arborescence des fichiers</translation>
    </message>
    <message>
        <source>a name</source>
        <translation>un nom</translation>
    </message>
    <message>
        <source>a file</source>
        <translation>un fichier</translation>
    </message>
    <message>
        <source>it is not a sound help file: %1</source>
        <translation>ce n&apos;est pas un fichier d&apos;aide valide : %1</translation>
    </message>
    <message>
        <source>%1 lies outside the file</source>
        <translation>%1 se trouve hors du fichier</translation>
    </message>
    <message>
        <source>a file or folder has no usable name</source>
        <translation>un fichier ou un dossier n&apos;a pas de nom utilisable</translation>
    </message>
    <message>
        <source>it does not start as one</source>
        <translation>il ne commence pas comme tel</translation>
    </message>
    <message>
        <source>version %1 is not one that is read</source>
        <translation>la version %1 n&apos;est pas lue</translation>
    </message>
    <message>
        <source>its header points into itself</source>
        <translation>son en-tête pointe vers lui-même</translation>
    </message>
    <message>
        <source>it has no folder at its root</source>
        <translation>il n&apos;a pas de dossier à sa racine</translation>
    </message>
    <message>
        <source>a folder&apos;s files lie outside its tree</source>
        <translation>les fichiers d&apos;un dossier sont hors de son arborescence</translation>
    </message>
    <message>
        <source>it holds more files than any help</source>
        <translation>il contient plus de fichiers que toute aide</translation>
    </message>
    <message>
        <source>a file belongs to two folders</source>
        <translation>un fichier appartient à deux dossiers</translation>
    </message>
    <message>
        <source>a file&apos;s name is longer than any in a help file</source>
        <translation>le nom d&apos;un fichier est plus long que tous ceux d&apos;un fichier d&apos;aide</translation>
    </message>
    <message>
        <source>%1 is marked in a way that is not read</source>
        <translation>%1 est marqué d&apos;une façon qui n&apos;est pas lue</translation>
    </message>
    <message>
        <source>%1 is compressed</source>
        <translation>%1 est compressé</translation>
    </message>
    <message>
        <source>its files share their bytes</source>
        <translation>ses fichiers partagent leurs octets</translation>
    </message>
    <message>
        <source>it holds two files named %1</source>
        <translation>il contient deux fichiers nommés %1</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>The help could not be found. It was looked for here:
%1</source>
        <translation>L&apos;aide est introuvable. Elle a été cherchée ici :
%1</translation>
    </message>
    <message>
        <source>The help could not be opened: %1 is damaged or is not this program&apos;s help.</source>
        <translation>L&apos;aide n&apos;a pas pu être ouverte : %1 est endommagé ou n&apos;est pas l&apos;aide de ce programme.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Tamblor Hangman Help</source>
        <translation>Aide de Tamblor Hangman</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Page d&apos;aide</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navigation</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Précédent</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>Sui&amp;vant</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommaire</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Keywords</source>
        <translation>Mots-clés</translation>
    </message>
    <message>
        <source>&amp;Type a word to look for:</source>
        <translation>&amp;Tapez un mot à chercher :</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>&amp;Index</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Recherche</translation>
    </message>
    <message>
        <source>Pages found</source>
        <translation>Pages trouvées</translation>
    </message>
    <message>
        <source>&amp;Find pages with the words:</source>
        <translation>Trouver les pages contenant les &amp;mots :</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Rechercher</translation>
    </message>
    <message>
        <source>No page has all of these words.</source>
        <translation>Aucune page ne contient tous ces mots.</translation>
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
        <translation>%1, ligne %2 : plus de %3 octets sans balisage ; une liste de mots ne contient pas de texte aussi long</translation>
    </message>
    <message>
        <source>the document type declares entities; a KVTML document declares none</source>
        <translation>la déclaration de type du document déclare des entités ; un document KVTML n&apos;en déclare aucune</translation>
    </message>
    <message>
        <source>%1, line %2: not UTF-8 text, though the document says it is</source>
        <translation>%1, ligne %2 : ce n&apos;est pas du texte UTF-8, bien que le document l&apos;annonce</translation>
    </message>
    <message>
        <source>not well-formed XML: %1</source>
        <translation>XML mal formé : %1</translation>
    </message>
    <message>
        <source>%1 is not KVTML</source>
        <translation>%1 n&apos;est pas du KVTML</translation>
    </message>
    <message>
        <source>%1, line %2: %3</source>
        <translation>%1, ligne %2 : %3</translation>
    </message>
    <message>
        <source>elements nested more than %1 deep; no KVTML document nests so deep</source>
        <translation>éléments imbriqués sur plus de %1 niveaux ; aucun document KVTML n&apos;est aussi profond</translation>
    </message>
    <message>
        <source>%1 is an XML document of another kind, not KVTML</source>
        <translation>%1 est un document XML d&apos;un autre type, pas du KVTML</translation>
    </message>
    <message>
        <source>%1 is KVTML of version %2; versions 1 and 2 are read</source>
        <translation>%1 est du KVTML version %2 ; les versions 1 et 2 sont lues</translation>
    </message>
    <message>
        <source>a text of more than %1 characters; a word list holds none so long</source>
        <translation>un texte de plus de %1 caractères ; une liste de mots n&apos;en contient pas d&apos;aussi long</translation>
    </message>
    <message>
        <source>entry %1 is one more than a word list holds: at most %2 entries</source>
        <translation>l&apos;entrée %1 est une de plus que ce que contient une liste de mots : au plus %2 entrées</translation>
    </message>
    <message>
        <source>%1 names no translation</source>
        <translation>%1 ne nomme aucune traduction</translation>
    </message>
    <message>
        <source>%1 has no translation &quot;%2&quot;; it has %3</source>
        <translation>%1 n&apos;a pas de traduction « %2 » ; il a %3</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucune</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Mot</translation>
    </message>
</context>
<context>
    <name>LanguageDialog</name>
    <message>
        <source>Switch Application Language</source>
        <translation>Changer la langue de l&apos;application</translation>
    </message>
    <message>
        <source>&amp;Language of the program:</source>
        <translation>&amp;Langue du programme :</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>Langues</translation>
    </message>
    <message>
        <source>The desktop&apos;s language</source>
        <translation>La langue du bureau</translation>
    </message>
    <message>
        <source>The new language is used the next time Tamblor Hangman starts.</source>
        <translation>La nouvelle langue sera utilisée au prochain démarrage de Tamblor Hangman.</translation>
    </message>
</context>
<context>
    <name>LeavingQuestion</name>
    <message>
        <source>Do you really want to exit without saving changes?</source>
        <translation>Voulez-vous vraiment quitter sans enregistrer les modifications ?</translation>
    </message>
    <message>
        <source>The word list could not be saved.

%1

Do you want to save the words under another name?</source>
        <translation>La liste de mots n&apos;a pas pu être enregistrée.

%1

Voulez-vous enregistrer les mots sous un autre nom ?</translation>
    </message>
    <message>
        <source>%1 is not a file. Choose another name.</source>
        <translation>%1 n&apos;est pas un fichier. Choisissez un autre nom.</translation>
    </message>
    <message>
        <source>%1 already exists. Do you want to replace it?</source>
        <translation>%1 existe déjà. Voulez-vous le remplacer ?</translation>
    </message>
</context>
<context>
    <name>LetterTile</name>
    <message>
        <source>right guess</source>
        <translation>bonne réponse</translation>
    </message>
    <message>
        <source>wrong guess</source>
        <translation>mauvaise réponse</translation>
    </message>
    <message>
        <source>not guessed</source>
        <translation>pas encore essayée</translation>
    </message>
</context>
<context>
    <name>ListChecker</name>
    <message>
        <source>header: the longest word length (line 1) is not a number</source>
        <translation>en-tête : la longueur du mot le plus long (ligne 1) n&apos;est pas un nombre</translation>
    </message>
    <message>
        <source>header: the longest word length is %1, above %2, so the game warns that the list holds words longer than %2 characters each time it loads it</source>
        <translation>en-tête : la longueur du mot le plus long est %1, plus de %2, donc le jeu avertit que la liste contient des mots de plus de %2 caractères à chaque chargement</translation>
    </message>
    <message>
        <source>header: the longest definition length (line 2) is not a number</source>
        <translation>en-tête : la longueur de la définition la plus longue (ligne 2) n&apos;est pas un nombre</translation>
    </message>
    <message>
        <source>header: the entry count (line 3) is not a number, so the game takes the list for empty and refuses to play it</source>
        <translation>en-tête : le nombre d&apos;entrées (ligne 3) n&apos;est pas un nombre, donc le jeu prend la liste pour vide et refuse de la jouer</translation>
    </message>
    <message>
        <source>header: the entry count is %1, below zero, so the game takes the list for empty and refuses to play it</source>
        <translation>en-tête : le nombre d&apos;entrées est %1, inférieur à zéro, donc le jeu prend la liste pour vide et refuse de la jouer</translation>
    </message>
    <message>
        <source>header: the entry count is %1, and the game refuses a list of fewer than 2 words</source>
        <translation>en-tête : le nombre d&apos;entrées est %1, et le jeu refuse une liste de moins de 2 mots</translation>
    </message>
    <message>
        <source>header: entry count %1 but the file holds %2; the game can draw the %3</source>
        <translation>en-tête : %1 entrées annoncées mais le fichier contient %2 ; le jeu peut tirer %3</translation>
    </message>
    <message>
        <source>1 pair</source>
        <translation>1 paire</translation>
    </message>
    <message>
        <source>%1 pairs</source>
        <translation>%1 paires</translation>
    </message>
    <message>
        <source>empty entry</source>
        <translation>une entrée vide</translation>
    </message>
    <message>
        <source>%1 empty entries</source>
        <translation>%1 entrées vides</translation>
    </message>
    <message>
        <source>header: entry count %1 but the file holds %2; the game never plays the last %3</source>
        <translation>en-tête : %1 entrées annoncées mais le fichier contient %2 ; le jeu ne joue jamais %3</translation>
    </message>
    <message>
        <source>one</source>
        <translation>la dernière</translation>
    </message>
    <message>
        <source>%1</source>
        <translation>les %1 dernières</translation>
    </message>
    <message>
        <source>word</source>
        <translation>le mot</translation>
    </message>
    <message>
        <source>definition</source>
        <translation>la définition</translation>
    </message>
    <message>
        <source>entry %1: the %2 has %3 characters; a word list holds texts of at most %4</source>
        <translation>entrée %1 : %2 a %3 caractères ; une liste de mots contient des textes d&apos;au plus %4</translation>
    </message>
    <message>
        <source>entry %1: the word is empty</source>
        <translation>entrée %1 : le mot est vide</translation>
    </message>
    <message>
        <source>entry %1: %2 has %3 characters; the game plays words of at most %4</source>
        <translation>entrée %1 : %2 a %3 caractères ; le jeu joue des mots d&apos;au plus %4</translation>
    </message>
    <message>
        <source>entry %1: %2 has no letter and no digit; no game can guess it</source>
        <translation>entrée %1 : %2 n&apos;a ni lettre ni chiffre ; aucune partie ne peut le deviner</translation>
    </message>
    <message>
        <source>duplicate word %1 at entries %2</source>
        <translation>mot en double %1 aux entrées %2</translation>
    </message>
    <message>
        <source>line %1: byte 0x%2 is not a Windows-1252 character</source>
        <translation>ligne %1 : l&apos;octet 0x%2 n&apos;est pas un caractère Windows-1252</translation>
    </message>
    <message>
        <source>the file&apos;s text looks like UTF-8, not Windows-1252: accented letters will show as two or three wrong characters (import a UTF-8 text with &apos;hangman-wordlist import&apos;)</source>
        <translation>le texte du fichier ressemble à de l&apos;UTF-8, pas à du Windows-1252 : les lettres accentuées s&apos;afficheront comme deux ou trois caractères erronés (importez un texte UTF-8 avec « hangman-wordlist import »)</translation>
    </message>
    <message>
        <source>line %1: byte 0x%2 is not UTF-8; it shows as the replacement character U+FFFD</source>
        <translation>ligne %1 : l&apos;octet 0x%2 n&apos;est pas de l&apos;UTF-8 ; il s&apos;affiche comme le caractère de remplacement U+FFFD</translation>
    </message>
    <message>
        <source>the words mix scripts whose letters look alike (Latin A, Greek Α, Cyrillic А); the board shows each script&apos;s letters on rows of their own</source>
        <translation>les mots mêlent des écritures dont les lettres se ressemblent (A latin, Α grec, А cyrillique) ; le plateau montre les lettres de chaque écriture sur des rangées à part</translation>
    </message>
</context>
<context>
    <name>ListImport</name>
    <message>
        <source>&quot;%1…&quot; (%2 characters)</source>
        <translation>« %1… » (%2 caractères)</translation>
    </message>
    <message>
        <source>%1, line %2: not %3 text</source>
        <translation>%1, ligne %2 : ce n&apos;est pas du texte %3</translation>
    </message>
    <message>
        <source>%1, line %2: a double quote opens a field here that is never closed</source>
        <translation>%1, ligne %2 : un guillemet ouvre ici un champ qui n&apos;est jamais fermé</translation>
    </message>
    <message>
        <source>%1 has one column: each line needs a word, then a tab, a comma or a semicolon, then its definition (a line may leave the definition out when others have one)</source>
        <translation>%1 n&apos;a qu&apos;une colonne : chaque ligne a besoin d&apos;un mot, puis d&apos;une tabulation, d&apos;une virgule ou d&apos;un point-virgule, puis de sa définition (une ligne peut omettre la définition quand d&apos;autres en ont une)</translation>
    </message>
    <message>
        <source> (columns separated by %1s)</source>
        <translation> (colonnes séparées par : %1)</translation>
    </message>
    <message>
        <source>%1, line %2: %3 and %4 are taken for the names of the columns and left out</source>
        <translation>%1, ligne %2 : %3 et %4 sont pris pour les noms des colonnes et omis</translation>
    </message>
    <message>
        <source>%1, line %2: no word; the line is left out</source>
        <translation>%1, ligne %2 : aucun mot ; la ligne est omise</translation>
    </message>
    <message>
        <source>1 line has more than two fields; the fields after the word are taken together as its definition</source>
        <translation>1 ligne a plus de deux champs ; les champs après le mot sont réunis pour former sa définition</translation>
    </message>
    <message>
        <source>%1 lines have more than two fields; the fields after the word are taken together as the definition</source>
        <translation>%1 lignes ont plus de deux champs ; les champs après le mot sont réunis pour former la définition</translation>
    </message>
    <message>
        <source>%1, %2: %3 looks like the name of a column; it is written as an entry</source>
        <translation>%1, %2 : %3 ressemble au nom d&apos;une colonne ; il est écrit comme une entrée</translation>
    </message>
    <message>
        <source> (translation &quot;%1&quot;; left out: %2 marked inactive, %3 without text)</source>
        <translation> (traduction « %1 » ; omises : %2 marquées inactives, %3 sans texte)</translation>
    </message>
    <message>
        <source>%1, %2: a double quote in its word or definition is written as an apostrophe; a word list holds no double quote</source>
        <translation>%1, %2 : un guillemet dans son mot ou sa définition est écrit comme une apostrophe ; une liste de mots ne contient pas de guillemets</translation>
    </message>
    <message>
        <source>line %1</source>
        <translation>ligne %1</translation>
    </message>
    <message>
        <source>entry %1 (line %2)</source>
        <translation>entrée %1 (ligne %2)</translation>
    </message>
    <message>
        <source>%1, %2: a text of more than %3 characters; a word list holds none so long</source>
        <translation>%1, %2 : un texte de plus de %3 caractères ; une liste de mots n&apos;en contient pas d&apos;aussi long</translation>
    </message>
    <message>
        <source>read as %1</source>
        <translation>lu comme %1</translation>
    </message>
    <message>
        <source>Imported from %1%2:</source>
        <translation>Importé de %1%2 :</translation>
    </message>
    <message>
        <source>1 entry added.</source>
        <translation>1 entrée ajoutée.</translation>
    </message>
    <message>
        <source>%1 entries added.</source>
        <translation>%1 entrées ajoutées.</translation>
    </message>
    <message>
        <source>the first row, taken for the names of the columns</source>
        <translation>la première ligne, prise pour les noms des colonnes</translation>
    </message>
    <message>
        <source>1 entry the list already has, or the file has twice</source>
        <translation>1 entrée que la liste a déjà, ou que le fichier a en double</translation>
    </message>
    <message>
        <source>%1 entries the list already has, or the file has twice</source>
        <translation>%1 entrées que la liste a déjà, ou que le fichier a en double</translation>
    </message>
    <message>
        <source>1 line without a word</source>
        <translation>1 ligne sans mot</translation>
    </message>
    <message>
        <source>%1 lines without a word</source>
        <translation>%1 lignes sans mot</translation>
    </message>
    <message>
        <source>1 entry marked inactive or without text</source>
        <translation>1 entrée marquée inactive ou sans texte</translation>
    </message>
    <message>
        <source>%1 entries marked inactive or without text</source>
        <translation>%1 entrées marquées inactives ou sans texte</translation>
    </message>
    <message>
        <source>Left out: %1.</source>
        <translation>Omis : %1.</translation>
    </message>
    <message>
        <source>1 entry whose double quotes became apostrophes</source>
        <translation>1 entrée dont les guillemets sont devenus des apostrophes</translation>
    </message>
    <message>
        <source>%1 entries whose double quotes became apostrophes</source>
        <translation>%1 entrées dont les guillemets sont devenus des apostrophes</translation>
    </message>
    <message>
        <source>1 entry with a text cut to %2 characters</source>
        <translation>1 entrée dont un texte a été coupé à %2 caractères</translation>
    </message>
    <message>
        <source>%1 entries with a text cut to %2 characters</source>
        <translation>%1 entrées dont un texte a été coupé à %2 caractères</translation>
    </message>
    <message>
        <source>Changed to fit a word list: %1.</source>
        <translation>Modifié pour tenir dans une liste de mots : %1.</translation>
    </message>
    <message>
        <source>The new entries are not saved yet: Save keeps them, Cancel leaves them out.</source>
        <translation>Les nouvelles entrées ne sont pas encore enregistrées : Enregistrer les garde, Annuler les omet.</translation>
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
        <translation>Créer une nouvelle liste de mots</translation>
    </message>
    <message>
        <source>Select Word List</source>
        <translation>Choisir une liste de mots</translation>
    </message>
    <message>
        <source>Restart Game</source>
        <translation>Recommencer la partie</translation>
    </message>
    <message>
        <source>Enable Hints</source>
        <translation>Activer les indices</translation>
    </message>
    <message>
        <source>When Shown</source>
        <translation>Quand les afficher</translation>
    </message>
    <message>
        <source>Enable Keyboard</source>
        <translation>Activer le clavier</translation>
    </message>
    <message>
        <source>Accented letters count as plain letters</source>
        <translation>Lettres accentuées comptées comme simples</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Plein écran</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Edit Word List</source>
        <translation>Modifier la liste de mots</translation>
    </message>
    <message>
        <source>Transfer Words </source>
        <translation>Transférer des mots </translation>
    </message>
    <message>
        <source>How To Play </source>
        <translation>Comment jouer </translation>
    </message>
    <message>
        <source>Help Topics</source>
        <translation>Rubriques d&apos;aide</translation>
    </message>
    <message>
        <source>Technical Support</source>
        <translation>Assistance technique</translation>
    </message>
    <message>
        <source>About Tamblor Hangman</source>
        <translation>À propos de Tamblor Hangman</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Jeu</translation>
    </message>
    <message>
        <source>Hints</source>
        <translation>Indices</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>This word list contains words longer than 20 characters. These words will not be used while playing Hangman.</source>
        <translation>Cette liste contient des mots de plus de 20 caractères. Ces mots ne seront pas utilisés pendant la partie.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Switch Application Language…</source>
        <translation>Changer la langue de l&apos;application…</translation>
    </message>
</context>
<context>
    <name>OldListConverter</name>
    <message>
        <source>%1 holds %2 records, but a word list holds at most %3; it was not changed</source>
        <translation>%1 contient %2 enregistrements, mais une liste de mots en contient au plus %3 ; il n&apos;a pas été modifié</translation>
    </message>
    <message>
        <source>the backup copy could not be written (%1)</source>
        <translation>la copie de sauvegarde n&apos;a pas pu être écrite (%1)</translation>
    </message>
    <message>
        <source>%1 is a word list of the current format already; it was not changed</source>
        <translation>%1 est déjà une liste de mots au format actuel ; il n&apos;a pas été modifié</translation>
    </message>
</context>
<context>
    <name>PlayersDialog</name>
    <message>
        <source>Players</source>
        <translation>Joueurs</translation>
    </message>
    <message>
        <source>&amp;Children who play on this computer:</source>
        <translation>&amp;Enfants qui jouent sur cet ordinateur :</translation>
    </message>
    <message>
        <source>&amp;Add…</source>
        <translation>&amp;Ajouter…</translation>
    </message>
    <message>
        <source>&amp;Rename…</source>
        <translation>&amp;Renommer…</translation>
    </message>
    <message>
        <source>Re&amp;move…</source>
        <translation>Re&amp;tirer…</translation>
    </message>
    <message>
        <source>&amp;Play Now</source>
        <translation>&amp;Jouer maintenant</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>The name of the child:</source>
        <translation>Le nom de l&apos;enfant :</translation>
    </message>
    <message>
        <source>There is already a player named %1.</source>
        <translation>Il y a déjà un joueur nommé %1.</translation>
    </message>
    <message>
        <source>The new name of %1:</source>
        <translation>Le nouveau nom de %1 :</translation>
    </message>
    <message>
        <source>Remove %1 and every record of their games? This cannot be undone.</source>
        <translation>Retirer %1 et tous les enregistrements de ses parties ? Cette action est irréversible.</translation>
    </message>
</context>
<context>
    <name>ProgramVersion</name>
    <message>
        <source>Version %1.%2.%3 for %4</source>
        <translation>Version %1.%2.%3 pour %4</translation>
    </message>
</context>
<context>
    <name>ProgressMenu</name>
    <message>
        <source>Players…</source>
        <translation>Joueurs…</translation>
    </message>
    <message>
        <source>Progress Report…</source>
        <translation>Bilan des progrès…</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Joueur</translation>
    </message>
</context>
<context>
    <name>ProgressReport</name>
    <message>
        <source>Progress Report</source>
        <translation>Bilan des progrès</translation>
    </message>
    <message>
        <source>No games have been recorded yet.</source>
        <translation>Aucune partie n&apos;a encore été enregistrée.</translation>
    </message>
    <message>
        <source>The class: words most missed</source>
        <translation>La classe : mots les plus manqués</translation>
    </message>
    <message>
        <source>No word has been missed.</source>
        <translation>Aucun mot n&apos;a été manqué.</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Mot</translation>
    </message>
    <message>
        <source>Times missed</source>
        <translation>Fois manqué</translation>
    </message>
    <message>
        <source>Children</source>
        <translation>Enfants</translation>
    </message>
    <message>
        <source>Last missed</source>
        <translation>Dernier échec</translation>
    </message>
    <message>
        <source>Games played: %1, won: %2, lost: %3, given up: %4.</source>
        <translation>Parties jouées : %1, gagnées : %2, perdues : %3, abandonnées : %4.</translation>
    </message>
    <message>
        <source>Words missed most</source>
        <translation>Mots les plus manqués</translation>
    </message>
    <message>
        <source>Progress per list, week by week</source>
        <translation>Progrès par liste, semaine par semaine</translation>
    </message>
    <message>
        <source>week of %1: %2 of %3 won (%4%)</source>
        <translation>semaine du %1 : %2 gagnées sur %3 (%4 %)</translation>
    </message>
    <message>
        <source>Computer,Child,List,Word,Result,Wrong guesses,Letters guessed,Played</source>
        <translation>Ordinateur,Enfant,Liste,Mot,Résultat,Erreurs,Lettres essayées,Jouée le</translation>
    </message>
    <message>
        <source>won</source>
        <translation>gagnée</translation>
    </message>
    <message>
        <source>lost</source>
        <translation>perdue</translation>
    </message>
    <message>
        <source>given up</source>
        <translation>abandonnée</translation>
    </message>
</context>
<context>
    <name>ProgressReportWindow</name>
    <message>
        <source>Progress Report</source>
        <translation>Bilan des progrès</translation>
    </message>
    <message>
        <source>Classroom Folder</source>
        <translation>Dossier de la classe</translation>
    </message>
    <message>
        <source>Classroom &amp;folder:</source>
        <translation>&amp;Dossier de la classe :</translation>
    </message>
    <message>
        <source>Classroom folder</source>
        <translation>Dossier de la classe</translation>
    </message>
    <message>
        <source>None: this computer only</source>
        <translation>Aucun : cet ordinateur seulement</translation>
    </message>
    <message>
        <source>&amp;Choose…</source>
        <translation>&amp;Choisir…</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Bilan</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Imprimer…</translation>
    </message>
    <message>
        <source>Save as P&amp;DF…</source>
        <translation>Enregistrer en &amp;PDF…</translation>
    </message>
    <message>
        <source>Save as &amp;CSV…</source>
        <translation>Enregistrer en C&amp;SV…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>This computer&apos;s results could not be written into the classroom folder: %1</source>
        <translation>Les résultats de cet ordinateur n&apos;ont pas pu être écrits dans le dossier de la classe : %1</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Enregistrer en PDF</translation>
    </message>
    <message>
        <source>PDF Documents (*.pdf)</source>
        <translation>Documents PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The report could not be saved as %1.</source>
        <translation>Le bilan n&apos;a pas pu être enregistré sous %1.</translation>
    </message>
    <message>
        <source>Save as CSV</source>
        <translation>Enregistrer en CSV</translation>
    </message>
    <message>
        <source>CSV Files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
</context>
<context>
    <name>ProgressStore</name>
    <message>
        <source>%1 is not a file.</source>
        <translation>%1 n&apos;est pas un fichier.</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made.</source>
        <translation>le dossier %1 ne peut pas être créé.</translation>
    </message>
    <message>
        <source>the SQLite driver of Qt is not installed.</source>
        <translation>le pilote SQLite de Qt n&apos;est pas installé.</translation>
    </message>
    <message>
        <source>the database cannot be read.</source>
        <translation>la base de données ne peut pas être lue.</translation>
    </message>
    <message>
        <source>it was written by a newer version of the program.</source>
        <translation>il a été écrit par une version plus récente du programme.</translation>
    </message>
    <message>
        <source>The children&apos;s progress cannot be recorded: %1 The game goes on without recording it.</source>
        <translation>Les progrès des enfants ne peuvent pas être enregistrés : %1 Le jeu continue sans les enregistrer.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Enter a name for the new file</source>
        <translation>Saisissez un nom pour le nouveau fichier</translation>
    </message>
    <message>
        <source>This copy of the program has no speech. Install the packages speech-dispatcher, speech-dispatcher-espeak-ng and qt6-speech-speechd-plugin.</source>
        <translation>Cette copie du programme n&apos;a pas de synthèse vocale. Installez les paquets speech-dispatcher, speech-dispatcher-espeak-ng et qt6-speech-speechd-plugin.</translation>
    </message>
    <message>
        <source>No voice for the language of this list (%1). Install espeak-ng&apos;s voices for speech-dispatcher: the package speech-dispatcher-espeak-ng.</source>
        <translation>Aucune voix pour la langue de cette liste (%1). Installez les voix d&apos;espeak-ng pour speech-dispatcher : le paquet speech-dispatcher-espeak-ng.</translation>
    </message>
    <message>
        <source>The speech service is not running or has no voices. Install the packages speech-dispatcher, speech-dispatcher-espeak-ng and qt6-speech-speechd-plugin, and check that the computer has a sound device.</source>
        <translation>Le service de synthèse vocale ne fonctionne pas ou n&apos;a aucune voix. Installez les paquets speech-dispatcher, speech-dispatcher-espeak-ng et qt6-speech-speechd-plugin, et vérifiez que l&apos;ordinateur a un périphérique audio.</translation>
    </message>
</context>
<context>
    <name>ReadAloudControls</name>
    <message>
        <source>Read &amp;Aloud</source>
        <translation>&amp;Lire à voix haute</translation>
    </message>
    <message>
        <source>Say It Again</source>
        <translation>Répéter</translation>
    </message>
</context>
<context>
    <name>SayAgainButton</name>
    <message>
        <source>Say It Again</source>
        <translation>Répéter</translation>
    </message>
</context>
<context>
    <name>SorryDialog</name>
    <message>
        <source>SORRY !</source>
        <translation>DOMMAGE !</translation>
    </message>
    <message>
        <source>WORD:</source>
        <extracomment>End screen: the word that was not guessed, in capitals like the heading.</extracomment>
        <translation>MOT :</translation>
    </message>
    <message>
        <source>The word</source>
        <translation>Le mot</translation>
    </message>
    <message>
        <source>DEFINITION:</source>
        <extracomment>End screen: the clue of the word, in capitals like the heading.</extracomment>
        <translation>DÉFINITION :</translation>
    </message>
    <message>
        <source>Definition</source>
        <translation>Définition</translation>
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
        <translation>Lettres</translation>
    </message>
    <message>
        <source>Digits</source>
        <translation>Chiffres</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>The names of the groups of tiles on the board, such as &quot;Letters and digits&quot;.</extracomment>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>Latin letters</source>
        <translation>Lettres latines</translation>
    </message>
    <message>
        <source>Greek letters</source>
        <translation>Lettres grecques</translation>
    </message>
    <message>
        <source>Cyrillic letters</source>
        <translation>Lettres cyrilliques</translation>
    </message>
</context>
<context>
    <name>WelcomeDialog</name>
    <message>
        <source>Welcome to Tamblor Hangman</source>
        <translation>Bienvenue dans Tamblor Hangman</translation>
    </message>
    <message>
        <source>Welcome to Tamblor Hangman. Before starting, you must open a word list. Select an option below.</source>
        <translation>Bienvenue dans Tamblor Hangman. Avant de commencer, vous devez ouvrir une liste de mots. Choisissez une option ci-dessous.</translation>
    </message>
    <message>
        <source>Open the sample word list, %1</source>
        <extracomment>%1 is the file name of the sample list, &quot;WORDS.DAT&quot; or the language&apos;s own list</extracomment>
        <translation>Ouvrir la liste de mots d&apos;exemple, %1</translation>
    </message>
    <message>
        <source>Select a word list to open</source>
        <translation>Choisir une liste de mots à ouvrir</translation>
    </message>
    <message>
        <source>Create a new word list</source>
        <translation>Créer une nouvelle liste de mots</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>For a child who cannot read yet: Game &gt; Read Aloud says each letter, the word and what it means, in the language of the list.</source>
        <translation>Pour un enfant qui ne sait pas encore lire : Jeu &gt; Lire à voix haute dit chaque lettre, le mot et ce qu&apos;il veut dire, dans la langue de la liste.</translation>
    </message>
</context>
<context>
    <name>WhoIsPlayingDialog</name>
    <message>
        <source>Who is playing?</source>
        <translation>Qui joue ?</translation>
    </message>
    <message>
        <source>Names</source>
        <translation>Noms</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Jouer</translation>
    </message>
</context>
<context>
    <name>WordList</name>
    <message>
        <source>%1 could not be converted to a word list, and it was not changed: %2</source>
        <translation>%1 n&apos;a pas pu être converti en liste de mots, et il n&apos;a pas été modifié : %2</translation>
    </message>
    <message>
        <source>This file does not appear to be in the current word list format. It might be from an older version of Tamblor Hangman or Lexiwend. The software will attempt to automatically update it. A backup copy will be saved as %1. If errors occur after this update, exit the program and restore your old file from %2</source>
        <translation>Ce fichier ne semble pas être au format actuel des listes de mots. Il vient peut-être d&apos;une ancienne version de Tamblor Hangman ou de Lexiwend. Le logiciel va essayer de le mettre à jour automatiquement. Une copie de sauvegarde sera enregistrée sous %1. Si des erreurs surviennent après cette mise à jour, quittez le programme et restaurez votre ancien fichier à partir de %2</translation>
    </message>
    <message>
        <source>%1 holds bytes that are not UTF-8 text (the first on line %2, byte 0x%3). They show as the replacement character �, and saving the list keeps that character in their place.</source>
        <translation>%1 contient des octets qui ne sont pas du texte UTF-8 (le premier à la ligne %2, octet 0x%3). Ils s&apos;affichent comme le caractère de remplacement �, et l&apos;enregistrement de la liste garde ce caractère à leur place.</translation>
    </message>
</context>
<context>
    <name>WordListBox</name>
    <message>
        <source>Word List</source>
        <extracomment>The list of the words of the file being edited.</extracomment>
        <translation>Liste de mots</translation>
    </message>
    <message>
        <source>Type the beginning of a word to find it in the list</source>
        <translation>Tapez le début d&apos;un mot pour le trouver dans la liste</translation>
    </message>
</context>
<context>
    <name>WordListFormat</name>
    <message>
        <source>%1 is %2 bytes, too large for a word list: %3</source>
        <translation>%1 fait %2 octets, trop pour une liste de mots : %3</translation>
    </message>
    <message>
        <source>%1 holds more bytes than a word list can: %2</source>
        <translation>%1 contient plus d&apos;octets que ne peut en contenir une liste de mots : %2</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file</source>
        <translation>%1 est un dossier, pas un fichier</translation>
    </message>
    <message>
        <source>%1 is not a regular file (it is a device, a pipe or a socket); only regular files are read</source>
        <translation>%1 n&apos;est pas un fichier ordinaire (c&apos;est un périphérique, un tube ou une socket) ; seuls les fichiers ordinaires sont lus</translation>
    </message>
    <message>
        <source>%1: the folder does not exist</source>
        <translation>%1 : le dossier n&apos;existe pas</translation>
    </message>
    <message>
        <source>%1 changed while it was opened</source>
        <translation>%1 a changé pendant son ouverture</translation>
    </message>
    <message>
        <source>%1 is a folder; nothing was written</source>
        <translation>%1 est un dossier ; rien n&apos;a été écrit</translation>
    </message>
    <message>
        <source>%1 is not a regular file (it is a device, a pipe or a socket); nothing was written</source>
        <translation>%1 n&apos;est pas un fichier ordinaire (c&apos;est un périphérique, un tube ou une socket) ; rien n&apos;a été écrit</translation>
    </message>
    <message>
        <source>%1 is not a word list, nor a list of the old fixed-record format; it was not changed</source>
        <translation>%1 n&apos;est pas une liste de mots, ni une liste de l&apos;ancien format à enregistrements fixes ; il n&apos;a pas été modifié</translation>
    </message>
    <message>
        <source> and 1 other</source>
        <translation> et 1 autre</translation>
    </message>
    <message>
        <source> and %1 others</source>
        <translation> et %1 autres</translation>
    </message>
    <message>
        <source>%1 cannot be saved: the folder %2 does not exist</source>
        <translation>%1 ne peut pas être enregistré : le dossier %2 n&apos;existe pas</translation>
    </message>
    <message>
        <source>%1 cannot be saved: no file can be written in the folder %2 (%3)</source>
        <translation>%1 ne peut pas être enregistré : aucun fichier ne peut être écrit dans le dossier %2 (%3)</translation>
    </message>
    <message>
        <source>A word list holds at most %1 entries; this one has %2. Delete some entries before saving.</source>
        <translation>Une liste de mots contient au plus %1 entrées ; celle-ci en a %2. Supprimez des entrées avant d&apos;enregistrer.</translation>
    </message>
    <message>
        <source>a word list file is at most %1 bytes</source>
        <translation>un fichier de liste de mots fait au plus %1 octets</translation>
    </message>
    <message>
        <source>%1 is no word list: it holds a field longer than any text of a list (at most 32767 characters, %2 bytes); it was read no further</source>
        <translation>%1 n&apos;est pas une liste de mots : il contient un champ plus long que tout texte d&apos;une liste (au plus 32767 caractères, %2 octets) ; sa lecture s&apos;est arrêtée là</translation>
    </message>
    <message>
        <source>word</source>
        <translation>son mot</translation>
    </message>
    <message>
        <source>definition</source>
        <translation>sa définition</translation>
    </message>
    <message>
        <source>Entry %1 cannot be saved: its %2 takes %3 bytes, and a text of a word list takes at most %4 (32767 characters); nothing was written. Shorten it before saving.</source>
        <translation>L&apos;entrée %1 ne peut pas être enregistrée : %2 occupe %3 octets, et un texte de liste de mots en occupe au plus %4 (32767 caractères) ; rien n&apos;a été écrit. Raccourcissez-le avant d&apos;enregistrer.</translation>
    </message>
    <message>
        <source>%1 cannot be saved: the list takes %2 bytes, and a word list file is at most %3 bytes (its characters take several bytes each); nothing was written. Delete some entries or shorten their texts.</source>
        <translation>%1 ne peut pas être enregistré : la liste occupe %2 octets, et un fichier de liste de mots fait au plus %3 octets (ses caractères prennent chacun plusieurs octets) ; rien n&apos;a été écrit. Supprimez des entrées ou raccourcissez leurs textes.</translation>
    </message>
</context>
<context>
    <name>WordListFormat::ListStream</name>
    <message>
        <source>%1 is no word list: it holds more than %2 entries, the most a list holds; it was read no further</source>
        <translation>%1 n&apos;est pas une liste de mots : il contient plus de %2 entrées, le maximum d&apos;une liste ; sa lecture s&apos;est arrêtée là</translation>
    </message>
</context>
<context>
    <name>WordListTool</name>
    <message>
        <source>%1, %2: %3 has more than %4 characters; the game never plays it</source>
        <translation>%1, %2 : %3 a plus de %4 caractères ; le jeu ne le joue jamais</translation>
    </message>
    <message>
        <source>%1, %2: %3 has no letter and no digit; no game can guess it</source>
        <translation>%1, %2 : %3 n&apos;a ni lettre ni chiffre ; aucune partie ne peut le deviner</translation>
    </message>
    <message>
        <source>%1, %2: %3 is the word of %4 again</source>
        <translation>%1, %2 : %3 est de nouveau le mot de %4</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>l&apos;entrée standard</translation>
    </message>
    <message>
        <source>%1 exists; give --force to replace it</source>
        <translation>%1 existe ; donnez --force pour le remplacer</translation>
    </message>
    <message>
        <source>bad separator %1: --separator takes tab, comma or semicolon</source>
        <translation>séparateur incorrect %1 : --separator accepte tab, comma ou semicolon</translation>
    </message>
    <message>
        <source>--separator tells how the columns of a table are separated; %1 is a KVTML document</source>
        <translation>--separator indique comment les colonnes d&apos;un tableau sont séparées ; %1 est un document KVTML</translation>
    </message>
    <message>
        <source>--translation chooses a translation of a KVTML document; %1 is a text</source>
        <translation>--translation choisit une traduction d&apos;un document KVTML ; %1 est un texte</translation>
    </message>
    <message>
        <source>nothing was written to %1</source>
        <translation>rien n&apos;a été écrit dans %1</translation>
    </message>
    <message>
        <source>%1 gives no words%2; nothing was written</source>
        <translation>%1 ne donne aucun mot%2 ; rien n&apos;a été écrit</translation>
    </message>
    <message>
        <source>This word list does not contain any words. It will not be saved.</source>
        <translation>Cette liste ne contient aucun mot. Elle ne sera pas enregistrée.</translation>
    </message>
    <message>
        <source>%1 holds %2 words, but a word list holds at most %3; nothing was written</source>
        <translation>%1 contient %2 mots, mais une liste de mots en contient au plus %3 ; rien n&apos;a été écrit</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>impossible d&apos;écrire %1 : %2</translation>
    </message>
    <message>
        <source>%1: %2 written</source>
        <translation>%1 : %2 écrites</translation>
    </message>
    <message>
        <source>1 entry</source>
        <translation>1 entrée</translation>
    </message>
    <message>
        <source>%1 entries</source>
        <translation>%1 entrées</translation>
    </message>
    <message>
        <source>replace LIST.DAT if it exists</source>
        <translation>remplace LIST.DAT s&apos;il existe</translation>
    </message>
    <message>
        <source>what separates the columns of a table</source>
        <translation>ce qui sépare les colonnes d&apos;un tableau</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>the KVTML translation to import</source>
        <translation>la traduction KVTML à importer</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>0 (not a number)</source>
        <translation>0 (pas un nombre)</translation>
    </message>
    <message>
        <source>Longest word length: %1</source>
        <translation>Longueur du mot le plus long : %1</translation>
    </message>
    <message>
        <source>Longest definition length: %1</source>
        <translation>Longueur de la définition la plus longue : %1</translation>
    </message>
    <message>
        <source>Entry count: %1</source>
        <translation>Nombre d&apos;entrées : %1</translation>
    </message>
    <message>
        <source>Pairs in the file: %1</source>
        <translation>Paires dans le fichier : %1</translation>
    </message>
    <message>
        <source>(not a number)</source>
        <translation>(pas un nombre)</translation>
    </message>
    <message>
        <source>%1: current word list format</source>
        <translation>%1 : format actuel de liste de mots</translation>
    </message>
    <message>
        <source>header: longest word %1, longest definition %2, entry count %3; %4 in the file</source>
        <translation>en-tête : mot le plus long %1, définition la plus longue %2, nombre d&apos;entrées %3 ; %4 dans le fichier</translation>
    </message>
    <message>
        <source>1 pair</source>
        <translation>1 paire</translation>
    </message>
    <message>
        <source>%1 pairs</source>
        <translation>%1 paires</translation>
    </message>
    <message>
        <source>problem: </source>
        <translation>problème : </translation>
    </message>
    <message>
        <source>No problems found.</source>
        <translation>Aucun problème trouvé.</translation>
    </message>
    <message>
        <source>1 problem found.</source>
        <translation>1 problème trouvé.</translation>
    </message>
    <message>
        <source>%1 problems found.</source>
        <translation>%1 problèmes trouvés.</translation>
    </message>
    <message>
        <source>entry %1: a character that KVTML cannot hold (a control character) was left out of its word or definition</source>
        <translation>entrée %1 : un caractère que KVTML ne peut pas contenir (un caractère de contrôle) a été omis de son mot ou de sa définition</translation>
    </message>
    <message>
        <source>entry %1: a tab in its word or definition was written as a space</source>
        <translation>entrée %1 : une tabulation dans son mot ou sa définition a été écrite comme une espace</translation>
    </message>
    <message>
        <source>%1 is already Windows-1252 text; nothing was changed.</source>
        <translation>%1 est déjà du texte Windows-1252 ; rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>%1 holds characters that Windows-1252 cannot: %2; nothing was changed</source>
        <translation>%1 contient des caractères que Windows-1252 ne peut pas contenir : %2 ; rien n&apos;a été modifié</translation>
    </message>
    <message>
        <source>Converted %1 to Windows-1252 text</source>
        <translation>%1 converti en texte Windows-1252</translation>
    </message>
    <message>
        <source>convert rewrites a file in place; it does not read standard input</source>
        <translation>convert réécrit un fichier sur place ; il ne lit pas l&apos;entrée standard</translation>
    </message>
    <message>
        <source>%1 is already in the current format; nothing was changed.</source>
        <translation>%1 est déjà au format actuel ; rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>converting %1 failed, and it was not changed: %2</source>
        <translation>la conversion de %1 a échoué, et il n&apos;a pas été modifié : %2</translation>
    </message>
    <message>
        <source>Converted %1 to the current format; the old file is kept in %2</source>
        <translation>%1 converti au format actuel ; l&apos;ancien fichier est gardé dans %2</translation>
    </message>
    <message>
        <source>print the header numbers and every entry as read</source>
        <translation>affiche les nombres de l&apos;en-tête et chaque entrée telle que lue</translation>
    </message>
    <message>
        <source>print JSON</source>
        <translation>affiche du JSON</translation>
    </message>
    <message>
        <source>report problems a game meets: header numbers, too few words,
long words, words with nothing to guess (no letter, no digit),
texts longer than a list holds, duplicates, text that is not
Windows-1252</source>
        <translation>signale les problèmes que rencontre une partie : nombres de l&apos;en-tête,
trop peu de mots, mots longs, mots sans rien à deviner (ni lettre ni
chiffre), textes plus longs que ce que contient une liste, doublons,
texte qui n&apos;est pas du Windows-1252</translation>
    </message>
    <message>
        <source>print the list as UTF-8 lines &quot;word&lt;TAB&gt;definition&quot;; a tab
inside a word or definition is written as a space (with a
warning), since it would split the line on import. --kvtml
prints a KVTML 2 document instead: one translation, the
definitions as comments; a control character, which XML cannot
hold, is left out (with a warning)</source>
        <translation>affiche la liste en lignes UTF-8 « mot&lt;TAB&gt;définition » ; une
tabulation dans un mot ou une définition est écrite comme une espace
(avec un avertissement), car elle couperait la ligne à l&apos;import.
--kvtml affiche plutôt un document KVTML 2 : une traduction, les
définitions en commentaires ; un caractère de contrôle, que XML ne
peut pas contenir, est omis (avec un avertissement)</translation>
    </message>
    <message>
        <source>print KVTML</source>
        <translation>affiche du KVTML</translation>
    </message>
    <message>
        <source>convert a list of the old fixed-record format in place, as the
game does, keeping the old file as the backup named below; a
file that is not an old list is refused and not changed.
--windows-1252 rewrites a list saved as UTF-8 in Windows-1252,
for older copies of the program, when that holds all its
characters (else it names those it cannot and changes nothing)</source>
        <translation>convertit sur place une liste de l&apos;ancien format à enregistrements
fixes, comme le fait le jeu, en gardant l&apos;ancien fichier comme
sauvegarde nommée ci-dessous ; un fichier qui n&apos;est pas une ancienne
liste est refusé et non modifié.
--windows-1252 réécrit en Windows-1252 une liste enregistrée en UTF-8,
pour les anciennes copies du programme, quand il en contient tous
les caractères (sinon il nomme ceux qu&apos;il ne peut pas et ne change rien)</translation>
    </message>
    <message>
        <source>rewrite a UTF-8 list in Windows-1252</source>
        <translation>réécrit une liste UTF-8 en Windows-1252</translation>
    </message>
    <message>
        <source>Usage: hangman-wordlist COMMAND [OPTIONS] ARGUMENTS

Reads, checks and writes Tamblor Hangman word lists (.DAT files). A FILE to read may be
&quot;-&quot; for standard input; only regular files are read by name.

Commands:
</source>
        <translation>Usage : hangman-wordlist COMMAND [OPTIONS] ARGUMENTS

Lit, vérifie et écrit les listes de mots de Tamblor Hangman (fichiers .DAT). Un FILE à lire
peut être « - » pour l&apos;entrée standard ; seuls les fichiers ordinaires sont lus par leur nom.

Commandes :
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
        <translation>  --help                      affiche cette aide
  --version                   affiche la version du programme

show, export et check ne modifient jamais un fichier. Une conversion garde l&apos;ancien fichier sous
%1
où le jeu le garde aussi ; chaque conversion remplace la copie de la précédente.

Code de sortie :
  0  succès (check : aucun problème trouvé)
  1  check a trouvé des problèmes
  2  erreur : arguments incorrects, un fichier illisible ou impossible à écrire, ou un fichier
     qui n&apos;est pas une liste de mots
  3  le fichier est à l&apos;ancien format à enregistrements fixes et n&apos;a pas été modifié
</translation>
    </message>
    <message>
        <source>warning: %1</source>
        <translation>avertissement : %1</translation>
    </message>
    <message>
        <source>note: %1</source>
        <translation>remarque : %1</translation>
    </message>
    <message>
        <source>&quot;%1…&quot; (%2 characters)</source>
        <translation>« %1… » (%2 caractères)</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot; (see hangman-wordlist --help)</source>
        <translation>commande inconnue « %1 » (voir hangman-wordlist --help)</translation>
    </message>
    <message>
        <source>unknown option %1 for %2 (see hangman-wordlist --help)</source>
        <translation>option inconnue %1 pour %2 (voir hangman-wordlist --help)</translation>
    </message>
    <message>
        <source>usage: hangman-wordlist %1</source>
        <translation>usage : hangman-wordlist %1</translation>
    </message>
    <message>
        <source>%1: no such file</source>
        <translation>%1 : fichier introuvable</translation>
    </message>
    <message>
        <source>%1 is of the old fixed-record format and was not changed; &apos;hangman-wordlist convert&apos; converts it</source>
        <translation>%1 est à l&apos;ancien format à enregistrements fixes et n&apos;a pas été modifié ; « hangman-wordlist convert » le convertit</translation>
    </message>
    <message>
        <source>%1 is a symbolic link to a file that does not exist; nothing was written</source>
        <translation>%1 est un lien symbolique vers un fichier qui n&apos;existe pas ; rien n&apos;a été écrit</translation>
    </message>
    <message>
        <source>unknown encoding %1: --encoding takes one of %2</source>
        <translation>encodage inconnu %1 : --encoding accepte l&apos;un de %2</translation>
    </message>
    <message>
        <source>--encoding tells how a table is encoded; %1 is a KVTML document, which says so itself</source>
        <translation>--encoding indique comment un tableau est encodé ; %1 est un document KVTML, qui l&apos;indique lui-même</translation>
    </message>
    <message>
        <source>%1 is not UTF-8 text; if it was saved in a legacy code page, name it with --encoding, as in --encoding %2</source>
        <translation>%1 n&apos;est pas du texte UTF-8 ; s&apos;il a été enregistré dans une ancienne page de codes, nommez-la avec --encoding, comme dans --encoding %2</translation>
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
        <translation>écrit LIST.DAT à partir de FILE, dans l&apos;ordre de FILE : un tableau de
mots et de leurs définitions (texte séparé par des tabulations ou CSV tel
que l&apos;enregistrent les tableurs, en UTF-8, en UTF-16 avec sa marque d&apos;ordre
des octets, ou dans l&apos;ancienne page de codes que nomme --encoding :
windows-1250 à 1258, ISO-8859-1 à 15 ; une première ligne de noms de
colonnes est omise), ou un document KVTML (version 2 ou 1), dont les entrées
donnent le texte d&apos;une traduction comme mot et son commentaire comme
définition. Les colonnes sont reconnues d&apos;après le contenu ; --separator tab,
comma ou semicolon les nomme. --translation ID choisit une traduction KVTML
(par défaut : la première du fichier). Les entrées marquées inactives et
les entrées sans texte sont omises. Les textes de tout alphabet sont gardés :
une liste que Windows-1252 ne peut pas contenir est écrite en UTF-8. Un
LIST.DAT existant n&apos;est remplacé qu&apos;avec --force ; un lien symbolique qui
ne mène à aucun fichier, jamais. Avertit des mots en double, des mots que
le jeu ne joue jamais, et des guillemets, qu&apos;une liste garde comme
apostrophes</translation>
    </message>
    <message>
        <source>the legacy code page of a table</source>
        <translation>l&apos;ancienne page de codes d&apos;un tableau</translation>
    </message>
    <message>
        <source>E</source>
        <translation>E</translation>
    </message>
    <message>
        <source>%1, %2 (set for the list)</source>
        <translation>%1, %2 (choisie pour la liste)</translation>
    </message>
    <message>
        <source>%1, %2 (told by its letters)</source>
        <translation>%1, %2 (déduite de ses lettres)</translation>
    </message>
    <message>
        <source>%1, %2 (the desktop&apos;s)</source>
        <translation>%1, %2 (celle du bureau)</translation>
    </message>
    <message>
        <source>Language: %1</source>
        <translation>Langue : %1</translation>
    </message>
</context>
<context>
    <name>WordPanel</name>
    <message>
        <source>Word</source>
        <extracomment>The word on the board being guessed, letter by letter.</extracomment>
        <translation>Mot</translation>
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
