<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA">
<context>
    <name>AboutForm</name>
    <message>
        <source>About Tamblor Hangman</source>
        <translation>Про програму Tamblor Hangman</translation>
    </message>
    <message>
        <source>Program icon</source>
        <translation>Значок програми</translation>
    </message>
    <message>
        <source>Tamblor Hangman</source>
        <translation>Tamblor Hangman</translation>
    </message>
    <message>
        <source>Copyright © 2026 Zentaric. This program is free software under the GNU General Public License, version 3 or later; it comes with no warranty.</source>
        <translation>© Zentaric, 2026. Це вільна програма, що поширюється на умовах GNU General Public License версії 3 або новішої; вона надається без жодних гарантій.</translation>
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
        <translation>  arithmetic [ПАРАМЕТРИ] СПИСОК.DAT  додає арифметичні приклади до СПИСОК.DAT (новий
                              список, якщо його немає): відповідь — це слово («12»),
                              приклад — визначення («3 x 4»); список зберігається в
                              порядку введення. Гра показує такий список із плитками-
                              цифрами; докладніше на сторінці довідки «Списки з
                              арифметикою» (Довідка в грі або F1 у вікні редактора
                              «Додати арифметику»)
      --addition, --subtraction, --multiplication, --division
                              які дії складати (усі чотири, якщо жодну не названо)
      --from N, --to N        діапазон обох чисел (типово від 1 до 10), у будь-якому
                              порядку; 2,5 вважається за 2, а 3,5 — за 4
      --all                   усі пари чисел діапазону (типово)
      --random N              N випадкових пар для кожної дії
      --seed N                ті самі пари для того самого N
      --negative              дозволити віднімання з від’ємною відповіддю
      --fractions             дозволити ділення з остачею («7 ÷ 2» дає «3 1/2»)
</translation>
    </message>
    <message>
        <source>bad range %1 to %2: each end must be a number from -32768 to 32767; nothing was written</source>
        <translation>неправильний діапазон від %1 до %2: кожна межа має бути числом від -32768 до 32767; нічого не записано</translation>
    </message>
    <message>
        <source>--all and --random exclude each other; nothing was written</source>
        <translation>--all і --random виключають одне одного; нічого не записано</translation>
    </message>
    <message>
        <source>bad count %1: --random takes a whole number from 1 to %2; nothing was written</source>
        <translation>неправильна кількість %1: --random приймає ціле число від 1 до %2; нічого не записано</translation>
    </message>
    <message>
        <source>bad seed %1: --seed takes a whole number from 0 to 4294967295</source>
        <translation>неправильне початкове значення %1: --seed приймає ціле число від 0 до 4294967295</translation>
    </message>
    <message>
        <source>%1 is a folder, not a word list</source>
        <translation>%1 — це тека, а не список слів</translation>
    </message>
    <message>
        <source>%1 is of the old fixed-record format and was not changed; &apos;hangman-wordlist convert&apos; converts it</source>
        <translation>%1 має старий формат із записами фіксованої довжини і не був змінений; його перетворює команда «hangman-wordlist convert»</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>не вдається прочитати %1: %2</translation>
    </message>
    <message>
        <source>%1 Nothing was written to %2.</source>
        <translation>%1 До %2 нічого не записано.</translation>
    </message>
    <message>
        <source>no problem can be made from the range %1 to %2; nothing was written</source>
        <translation>з діапазону від %1 до %2 не можна скласти жодного прикладу; нічого не записано</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>не вдається записати %1: %2</translation>
    </message>
    <message>
        <source>%1: %2 problems added, %3 entries written</source>
        <translation>%1: додано прикладів: %2, записано записів: %3</translation>
    </message>
</context>
<context>
    <name>ArithmeticProblems</name>
    <message>
        <source>Overflow: the answer of %1 is outside -32768 to 32767.</source>
        <translation>Переповнення: відповідь прикладу %1 виходить за межі від -32768 до 32767.</translation>
    </message>
    <message>
        <source>A word list holds at most %1 entries.</source>
        <translation>Список слів уміщує не більше %1 записів.</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>Переповнення</translation>
    </message>
</context>
<context>
    <name>Artwork</name>
    <message>
        <source>Guess the word, one letter at a time!</source>
        <translation>Вгадай слово по одній літері!</translation>
    </message>
</context>
<context>
    <name>BoardView</name>
    <message>
        <source>Show Hint</source>
        <translation>Показати підказку</translation>
    </message>
    <message>
        <source>Choose a word list: Game → Select Word List</source>
        <translation>Виберіть список слів: Гра → Вибрати список слів</translation>
    </message>
    <message>
        <source>Word list in use</source>
        <translation>Поточний список слів</translation>
    </message>
    <message>
        <source>Game board</source>
        <translation>Ігрове поле</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Питання</translation>
    </message>
</context>
<context>
    <name>ClassroomFile</name>
    <message>
        <source>it is too large.</source>
        <translation>він завеликий.</translation>
    </message>
    <message>
        <source>it is damaged or was not copied whole.</source>
        <translation>він пошкоджений або скопійований не повністю.</translation>
    </message>
    <message>
        <source>it holds no results of this program.</source>
        <translation>у ньому немає результатів цієї програми.</translation>
    </message>
    <message>
        <source>it was written by a newer version of the program.</source>
        <translation>його записано новішою версією програми.</translation>
    </message>
    <message>
        <source>%1 was skipped: %2</source>
        <translation>%1 пропущено: %2</translation>
    </message>
</context>
<context>
    <name>CongratsDialog</name>
    <message>
        <source>CONGRATULATIONS !</source>
        <translation>ВІТАЄМО !</translation>
    </message>
    <message>
        <source>WORD:</source>
        <extracomment>End screen: the word that was guessed, in capitals like the heading.</extracomment>
        <translation>СЛОВО:</translation>
    </message>
    <message>
        <source>The word</source>
        <translation>Слово</translation>
    </message>
    <message>
        <source>DEFINITION:</source>
        <extracomment>End screen: the clue of the word, in capitals like the heading.</extracomment>
        <translation>ВИЗНАЧЕННЯ:</translation>
    </message>
    <message>
        <source>Definition</source>
        <translation>Визначення</translation>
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
        <translation>Створити новий список слів</translation>
    </message>
    <message>
        <source>Create by &amp;entering words</source>
        <translation>Створити, &amp;вводячи слова</translation>
    </message>
    <message>
        <source>Create by &amp;transferring words from another word list</source>
        <translation>Створити, &amp;переносячи слова з іншого списку слів</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>You must enter the name for the new file.</source>
        <translation>Потрібно ввести назву нового файлу.</translation>
    </message>
    <message>
        <source>%1 already exists. Opening existing file.</source>
        <translation>%1 вже існує. Відкривається наявний файл.</translation>
    </message>
    <message>
        <source>%1 is the word list being played, and the words are copied from it. Choose another name for the new word list.</source>
        <translation>%1 — це список слів, за яким іде гра, і слова копіюються з нього. Виберіть іншу назву для нового списку слів.</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Створити</translation>
    </message>
</context>
<context>
    <name>CustomWordListEditor</name>
    <message>
        <source>Type mismatch: %1</source>
        <translation>Невідповідність типу: %1</translation>
    </message>
    <message>
        <source>Word Transfer</source>
        <translation>Перенесення слів</translation>
    </message>
    <message>
        <source>Open &amp;Source Word List</source>
        <translation>Відкрити &amp;вихідний список слів</translation>
    </message>
    <message>
        <source>Open &amp;Destination Word List</source>
        <translation>Відкрити список &amp;призначення</translation>
    </message>
    <message>
        <source>Save In &amp;Alphabetical Order</source>
        <translation>Зберегти в &amp;алфавітному порядку</translation>
    </message>
    <message>
        <source>Save In &amp;Entry Order</source>
        <translation>Зберегти в порядку вв&amp;едення</translation>
    </message>
    <message>
        <source>Sa&amp;ve</source>
        <translation>Збе&amp;регти</translation>
    </message>
    <message>
        <source>Save and E&amp;xit</source>
        <translation>Зберегти й ви&amp;йти</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Довідка</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>Source Word List:</source>
        <translation>Вихідний список:</translation>
    </message>
    <message>
        <source>Destination Word List:</source>
        <translation>Список призначення:</translation>
    </message>
    <message>
        <source>S&amp;ource</source>
        <translation>Ви&amp;хідний</translation>
    </message>
    <message>
        <source>Des&amp;tination</source>
        <translation>Призна&amp;чення</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Вихідний</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Призначення</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>Дод&amp;ати</translation>
    </message>
    <message>
        <source>De&amp;lete</source>
        <translation>В&amp;илучити</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation>%1 у %2</translation>
    </message>
    <message>
        <source>The changes to %1 are not saved. Save them before %2 is opened?</source>
        <translation>Зміни в %1 не збережено. Зберегти їх, перш ніж відкрити %2?</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Відкрити</translation>
    </message>
    <message>
        <source>Source file name must be different than destination file name.</source>
        <translation>Назва вихідного файлу має відрізнятися від назви файлу призначення.</translation>
    </message>
    <message>
        <source>Destination file name must be different than source file name.</source>
        <translation>Назва файлу призначення має відрізнятися від назви вихідного файлу.</translation>
    </message>
    <message>
        <source>You must select a destination word list.</source>
        <translation>Потрібно вибрати список слів призначення.</translation>
    </message>
    <message>
        <source>You must select a source word list.</source>
        <translation>Потрібно вибрати вихідний список слів.</translation>
    </message>
    <message>
        <source>This word is not in the source database.</source>
        <translation>Цього слова немає у вихідній базі.</translation>
    </message>
    <message>
        <source>A word list holds at most %1 entries: the destination has %2, so these %3 words were not added.</source>
        <translation>Список слів уміщує не більше %1 записів: у списку призначення їх %2, тому ці слова (%3) не додано.</translation>
    </message>
    <message numerus="yes">
        <source> and %n more</source>
        <translation>
            <numerusform> і ще %n</numerusform>
            <numerusform> і ще %n</numerusform>
            <numerusform> і ще %n</numerusform>
        </translation>
    </message>
    <message>
        <source>The destination already holds %1. It now holds them twice; Delete removes a word added by mistake.</source>
        <translation>У списку призначення вже є %1. Тепер вони в ньому двічі; кнопка «Вилучити» прибирає слово, додане помилково.</translation>
    </message>
    <message>
        <source>This word list does not contain any words. It will not be saved.</source>
        <translation>У цьому списку слів немає жодного слова. Його не буде збережено.</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Зберегти як</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Зберегти</translation>
    </message>
</context>
<context>
    <name>DatabaseEditor</name>
    <message>
        <source>Word List Editor</source>
        <translation>Редактор списків слів</translation>
    </message>
    <message>
        <source>Word &amp;List</source>
        <extracomment>The list of words being edited (a word list file), not a list in general.</extracomment>
        <translation>&amp;Список слів</translation>
    </message>
    <message>
        <source>&amp;Word</source>
        <extracomment>The word to be guessed in the game, as one entry of the list.</extracomment>
        <translation>С&amp;лово</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Слово</translation>
    </message>
    <message>
        <source>De&amp;finition</source>
        <extracomment>The clue shown for the word: a short explanation a child reads.</extracomment>
        <translation>В&amp;изначення</translation>
    </message>
    <message>
        <source>Definition</source>
        <translation>Визначення</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>Дод&amp;ати</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>О&amp;К</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>Скас&amp;увати</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>Вилу&amp;чити</translation>
    </message>
    <message>
        <source>&amp;Save and Exit</source>
        <translation>Збер. й ви&amp;йти</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Відкрити...</translation>
    </message>
    <message>
        <source>Save In &amp;Alphabetical Order</source>
        <translation>Зберегти в &amp;алфавітному порядку</translation>
    </message>
    <message>
        <source>Save In &amp;Entry Order</source>
        <translation>Зберегти в порядку вв&amp;едення</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>Збе&amp;регти</translation>
    </message>
    <message>
        <source>Save and E&amp;xit</source>
        <translation>Зберегти й ви&amp;йти</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>Вер&amp;нути</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Вирізати</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Копіювати</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Вст&amp;авити</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Виді&amp;лити все</translation>
    </message>
    <message>
        <source>Add &amp;Math Functions</source>
        <translation>Додати арифме&amp;тику</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Довідка</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>Type mismatch</source>
        <translation>Невідповідність типу</translation>
    </message>
    <message>
        <source>A word list holds at most %1 entries, and this one is full. Delete an entry before adding another.</source>
        <translation>Список слів уміщує не більше %1 записів, і цей список заповнений. Вилучіть запис, перш ніж додавати новий.</translation>
    </message>
    <message>
        <source>No word list file is open, so these words cannot be saved.</source>
        <translation>Не відкрито жодного файлу списку слів, тому ці слова не можна зберегти.</translation>
    </message>
    <message>
        <source>This word list does not contain any words. It will not be saved.</source>
        <translation>У цьому списку слів немає жодного слова. Його не буде збережено.</translation>
    </message>
    <message>
        <source>Error loading from file.</source>
        <translation>Помилка завантаження з файлу.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Відкрити</translation>
    </message>
    <message>
        <source>%1 was not opened: %2</source>
        <translation>%1 не відкрито: %2</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <comment>button: change the chosen entry</comment>
        <translation>&amp;Змінити</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <comment>menu of undo, cut, copy and paste</comment>
        <translation>&amp;Редагування</translation>
    </message>
    <message>
        <source>&amp;Import…</source>
        <translation>І&amp;мпорт…</translation>
    </message>
    <message>
        <source>Line %1 is not %2 text.</source>
        <translation>Рядок %1 не є текстом %2.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Імпорт</translation>
    </message>
    <message>
        <source>%1 was not imported: %2</source>
        <translation>%1 не імпортовано: %2</translation>
    </message>
    <message>
        <source>%1 is not UTF-8 text: a spreadsheet saved it in a code page of its own. Choose the one that shows its letters right.</source>
        <translation>%1 не є текстом UTF-8: електронна таблиця зберегла його у власному кодуванні. Виберіть те, у якому літери видно правильно.</translation>
    </message>
    <message>
        <source>Encoding</source>
        <translation>Кодування</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>і ще %1</translation>
    </message>
    <message>
        <source>%1 was not imported:
%2</source>
        <translation>%1 не імпортовано:
%2</translation>
    </message>
    <message>
        <source>%1 gives no words%2; nothing was imported.</source>
        <translation>%1 не дає жодного слова%2; нічого не імпортовано.</translation>
    </message>
    <message>
        <source>With the %1 new entries of %2 the list would hold %3, but a word list holds at most %4 entries; nothing was imported.</source>
        <translation>З %1 новими записами з %2 у списку було б %3, але список слів уміщує не більше %4 записів; нічого не імпортовано.</translation>
    </message>
    <message>
        <source>Sa&amp;ve As...</source>
        <translation>Зберегти &amp;як...</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Зберегти як</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Зберегти</translation>
    </message>
    <message>
        <source>Langua&amp;ge</source>
        <translation>&amp;Мова</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Мова</translation>
    </message>
    <message>
        <source>The words of this list mix scripts whose letters look alike (Latin A, Greek Α, Cyrillic А), as in “%1”. The list was saved; the board shows the letters of each script on a row of their own, but a child may still take one for another.</source>
        <extracomment>After a save. %1 is a word of the list. The three letters in brackets are a Latin A, a Greek Alpha and a Cyrillic A: keep them as they are.</extracomment>
        <translation>Слова цього списку змішують писемності зі схожими літерами (латинська A, грецька Α, кирилична А), наприклад «%1». Список збережено; на полі літери кожної писемності стоять у власному ряду, але дитина все одно може їх сплутати.</translation>
    </message>
    <message>
        <source>The words of this list mix scripts whose letters look alike (Latin A, Greek Α, Cyrillic А), as in “%1” and “%2”. The list was saved; the board shows the letters of each script on a row of their own, but a child may still take one for another.</source>
        <extracomment>After a save. %1 and %2 are words of the list. The three letters in brackets are a Latin A, a Greek Alpha and a Cyrillic A: keep them as they are.</extracomment>
        <translation>Слова цього списку змішують писемності зі схожими літерами (латинська A, грецька Α, кирилична А), наприклад «%1» і «%2». Список збережено; на полі літери кожної писемності стоять у власному ряду, але дитина все одно може їх сплутати.</translation>
    </message>
</context>
<context>
    <name>DialogPrompter</name>
    <message>
        <source>Preview</source>
        <translation>Перегляд</translation>
    </message>
</context>
<context>
    <name>EditMathForm</name>
    <message>
        <source>Add Math Funtions To List</source>
        <translation>Додати арифметику до списку</translation>
    </message>
    <message>
        <source>&amp;Additon</source>
        <translation>Дод&amp;авання</translation>
    </message>
    <message>
        <source>&amp;Subtraction</source>
        <translation>&amp;Віднімання</translation>
    </message>
    <message>
        <source>&amp;Multiplication</source>
        <translation>&amp;Множення</translation>
    </message>
    <message>
        <source>&amp;Division</source>
        <translation>Д&amp;ілення</translation>
    </message>
    <message>
        <source>Numbers &amp;from</source>
        <translation>&amp;Числа від</translation>
    </message>
    <message>
        <source>Numbers from</source>
        <translation>Числа від</translation>
    </message>
    <message>
        <source>The first number of the range</source>
        <translation>Перше число діапазону</translation>
    </message>
    <message>
        <source>&amp;to</source>
        <translation>д&amp;о</translation>
    </message>
    <message>
        <source>to</source>
        <translation>до</translation>
    </message>
    <message>
        <source>The last number of the range</source>
        <translation>Останнє число діапазону</translation>
    </message>
    <message>
        <source>&amp;Include all possible combinations in this range..</source>
        <translation>В&amp;ключити всі можливі поєднання в цьому діапазоні.</translation>
    </message>
    <message>
        <source>&amp;Randomly generate </source>
        <translation>Ство&amp;рити випадково </translation>
    </message>
    <message>
        <source>Randomly generate</source>
        <translation>Створити випадково</translation>
    </message>
    <message>
        <source>combinations from this range for each selected operation.</source>
        <translation>поєднань із цього діапазону для кожної вибраної дії.</translation>
    </message>
    <message>
        <source>combinations from this </source>
        <translation>поєднань із цього </translation>
    </message>
    <message>
        <source>range for each selected operation.</source>
        <translation>діапазону для кожної вибраної дії.</translation>
    </message>
    <message>
        <source>Allow &amp;negative answers for subtraction</source>
        <translation>Дозволити від’&amp;ємні відповіді при відніманні</translation>
    </message>
    <message>
        <source>Allow fra&amp;ctions in answers for division</source>
        <translation>Дозволити дро&amp;би у відповідях при діленні</translation>
    </message>
    <message>
        <source>Add F&amp;unctions</source>
        <translation>Додати &amp;приклади</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Довідка</translation>
    </message>
    <message>
        <source>Please enter a number</source>
        <translation>Введіть число</translation>
    </message>
</context>
<context>
    <name>EndScreenWindow</name>
    <message>
        <source>Hangman</source>
        <translation>Шибениця</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>File not found: %1</source>
        <translation>Файл не знайдено: %1</translation>
    </message>
    <message>
        <source>Subscript out of range</source>
        <translation>Індекс поза допустимим діапазоном</translation>
    </message>
    <message>
        <source>Cancel was selected.</source>
        <translation>Вибрано скасування.</translation>
    </message>
    <message>
        <source>Path/File access error: %1 (%2)</source>
        <translation>Помилка доступу до шляху або файлу: %1 (%2)</translation>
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
        <translation>%1 було змінено іншою програмою після того, як його відкрили тут.

Записати поверх нього слова, показані тут? Виберіть «Ні», щоб залишити іншу версію; слова, показані тут, тоді залишаться незбереженими.</translation>
    </message>
</context>
<context>
    <name>GallowsPicture</name>
    <message>
        <source>Gallows</source>
        <translation>Шибениця</translation>
    </message>
    <message>
        <source>%1 of %2 parts drawn</source>
        <translation>Намальовано частин: %1 з %2</translation>
    </message>
</context>
<context>
    <name>GameBoard</name>
    <message>
        <source>Your word list has less than 2 words. You must select a word list with at least 2 words to play the game.</source>
        <translation>У вашому списку слів менше 2 слів. Щоб грати, виберіть список слів, у якому не менше 2 слів.</translation>
    </message>
    <message>
        <source>Error in word list. Please select a different word list.</source>
        <translation>Помилка в списку слів. Виберіть інший список слів.</translation>
    </message>
    <message>
        <source>Not a number: OK leaves the setting as it is.</source>
        <translation>Це не число: OK залишає налаштування без змін.</translation>
    </message>
    <message>
        <source>At most 10: the gallows has ten parts. OK sets 10, the hint always offered.</source>
        <translation>Не більше 10: шибениця має десять частин. OK встановлює 10, і підказка доступна завжди.</translation>
    </message>
    <message>
        <source>At least 0: OK sets 0, which turns hints off.</source>
        <translation>Не менше 0: OK встановлює 0, що вимикає підказки.</translation>
    </message>
    <message>
        <source>How many guesses remaining when hints are enabled? (0 disables hints, for 10 they are always enabled)</source>
        <translation>За скількох спроб, що залишилися, вмикати підказки? (0 вимикає підказки, за 10 вони ввімкнені завжди)</translation>
    </message>
    <message>
        <source>The letters on the board have changed, so a new word has been chosen.</source>
        <translation>Літери на полі змінилися, тому вибрано нове слово.</translation>
    </message>
</context>
<context>
    <name>GameRules</name>
    <message>
        <source>No hint in database for this word.</source>
        <translation>Для цього слова в базі немає підказки.</translation>
    </message>
</context>
<context>
    <name>HelpBook</name>
    <message>
        <source>it is not a regular file</source>
        <translation>це не звичайний файл</translation>
    </message>
    <message>
        <source>it is too large to be a help file</source>
        <translation>він завеликий для файлу довідки</translation>
    </message>
    <message>
        <source>it has no contents page</source>
        <translation>у ньому немає сторінки змісту</translation>
    </message>
</context>
<context>
    <name>HelpBundle</name>
    <message>
        <source>the header</source>
        <translation>заголовок</translation>
    </message>
    <message>
        <source>the tree of files</source>
        <translation>дерево файлів</translation>
    </message>
    <message>
        <source>a name</source>
        <translation>назва</translation>
    </message>
    <message>
        <source>a file</source>
        <translation>файл</translation>
    </message>
    <message>
        <source>it is not a sound help file: %1</source>
        <translation>це не справний файл довідки: %1</translation>
    </message>
    <message>
        <source>%1 lies outside the file</source>
        <translation>%1 лежить за межами файлу</translation>
    </message>
    <message>
        <source>a file or folder has no usable name</source>
        <translation>файл або тека не має придатної назви</translation>
    </message>
    <message>
        <source>it does not start as one</source>
        <translation>він починається не так, як файл довідки</translation>
    </message>
    <message>
        <source>version %1 is not one that is read</source>
        <translation>версія %1 не підтримується</translation>
    </message>
    <message>
        <source>its header points into itself</source>
        <translation>його заголовок указує сам на себе</translation>
    </message>
    <message>
        <source>it has no folder at its root</source>
        <translation>у його корені немає теки</translation>
    </message>
    <message>
        <source>a folder&apos;s files lie outside its tree</source>
        <translation>файли теки лежать поза її деревом</translation>
    </message>
    <message>
        <source>it holds more files than any help</source>
        <translation>у ньому більше файлів, ніж у будь-якій довідці</translation>
    </message>
    <message>
        <source>a file belongs to two folders</source>
        <translation>файл належить двом текам</translation>
    </message>
    <message>
        <source>a file&apos;s name is longer than any in a help file</source>
        <translation>назва файлу довша за будь-яку назву у файлі довідки</translation>
    </message>
    <message>
        <source>%1 is marked in a way that is not read</source>
        <translation>%1 позначено способом, який не підтримується</translation>
    </message>
    <message>
        <source>%1 is compressed</source>
        <translation>%1 стиснуто</translation>
    </message>
    <message>
        <source>its files share their bytes</source>
        <translation>його файли використовують ті самі байти</translation>
    </message>
    <message>
        <source>it holds two files named %1</source>
        <translation>у ньому два файли з назвою %1</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>The help could not be found. It was looked for here:
%1</source>
        <translation>Довідку не знайдено. Її шукали тут:
%1</translation>
    </message>
    <message>
        <source>The help could not be opened: %1 is damaged or is not this program&apos;s help.</source>
        <translation>Не вдається відкрити довідку: %1 пошкоджений або не є довідкою цієї програми.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Tamblor Hangman Help</source>
        <translation>Довідка Tamblor Hangman</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Сторінка довідки</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Навігація</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Назад</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Вперед</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Зміст</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Keywords</source>
        <translation>Ключові слова</translation>
    </message>
    <message>
        <source>&amp;Type a word to look for:</source>
        <translation>Введіть с&amp;лово для пошуку:</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>&amp;Покажчик</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Шукати</translation>
    </message>
    <message>
        <source>Pages found</source>
        <translation>Знайдені сторінки</translation>
    </message>
    <message>
        <source>&amp;Find pages with the words:</source>
        <translation>Зна&amp;йти сторінки зі словами:</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>Пошу&amp;к</translation>
    </message>
    <message>
        <source>No page has all of these words.</source>
        <translation>Немає сторінки, де є всі ці слова.</translation>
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
        <translation>%1, рядок %2: понад %3 байтів без розмітки; у списку слів не буває такого довгого тексту</translation>
    </message>
    <message>
        <source>the document type declares entities; a KVTML document declares none</source>
        <translation>оголошення типу документа оголошує сутності; документ KVTML їх не оголошує</translation>
    </message>
    <message>
        <source>%1, line %2: not UTF-8 text, though the document says it is</source>
        <translation>%1, рядок %2: це не текст UTF-8, хоча документ стверджує протилежне</translation>
    </message>
    <message>
        <source>not well-formed XML: %1</source>
        <translation>неправильно сформований XML: %1</translation>
    </message>
    <message>
        <source>%1 is not KVTML</source>
        <translation>%1 не є KVTML</translation>
    </message>
    <message>
        <source>%1, line %2: %3</source>
        <translation>%1, рядок %2: %3</translation>
    </message>
    <message>
        <source>elements nested more than %1 deep; no KVTML document nests so deep</source>
        <translation>елементи вкладено глибше ніж на %1 рівнів; жоден документ KVTML не вкладає так глибоко</translation>
    </message>
    <message>
        <source>%1 is an XML document of another kind, not KVTML</source>
        <translation>%1 — XML-документ іншого виду, а не KVTML</translation>
    </message>
    <message>
        <source>%1 is KVTML of version %2; versions 1 and 2 are read</source>
        <translation>%1 — KVTML версії %2; читаються версії 1 і 2</translation>
    </message>
    <message>
        <source>a text of more than %1 characters; a word list holds none so long</source>
        <translation>текст довший за %1 символів; у списку слів не буває такого довгого тексту</translation>
    </message>
    <message>
        <source>entry %1 is one more than a word list holds: at most %2 entries</source>
        <translation>запис %1 на один більший, ніж уміщує список слів: не більше %2 записів</translation>
    </message>
    <message>
        <source>%1 names no translation</source>
        <translation>%1 не називає жодного перекладу</translation>
    </message>
    <message>
        <source>%1 has no translation &quot;%2&quot;; it has %3</source>
        <translation>у %1 немає перекладу «%2»; є: %3</translation>
    </message>
    <message>
        <source>none</source>
        <translation>немає</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Слово</translation>
    </message>
</context>
<context>
    <name>LanguageDialog</name>
    <message>
        <source>Switch Application Language</source>
        <translation>Змінити мову програми</translation>
    </message>
    <message>
        <source>&amp;Language of the program:</source>
        <translation>&amp;Мова програми:</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>Мови</translation>
    </message>
    <message>
        <source>The desktop&apos;s language</source>
        <translation>Мова робочого столу</translation>
    </message>
    <message>
        <source>The new language is used the next time Tamblor Hangman starts.</source>
        <translation>Нова мова буде використовуватися під час наступного запуску Tamblor Hangman.</translation>
    </message>
</context>
<context>
    <name>LeavingQuestion</name>
    <message>
        <source>Do you really want to exit without saving changes?</source>
        <translation>Ви справді хочете вийти, не зберігши змін?</translation>
    </message>
    <message>
        <source>The word list could not be saved.

%1

Do you want to save the words under another name?</source>
        <translation>Не вдалося зберегти список слів.

%1

Зберегти слова під іншою назвою?</translation>
    </message>
    <message>
        <source>%1 is not a file. Choose another name.</source>
        <translation>%1 не є файлом. Виберіть іншу назву.</translation>
    </message>
    <message>
        <source>%1 already exists. Do you want to replace it?</source>
        <translation>%1 уже існує. Замінити його?</translation>
    </message>
</context>
<context>
    <name>LetterTile</name>
    <message>
        <source>right guess</source>
        <translation>вгадано правильно</translation>
    </message>
    <message>
        <source>wrong guess</source>
        <translation>хибна спроба</translation>
    </message>
    <message>
        <source>not guessed</source>
        <translation>не вгадано</translation>
    </message>
</context>
<context>
    <name>ListChecker</name>
    <message>
        <source>header: the longest word length (line 1) is not a number</source>
        <translation>заголовок: довжина найдовшого слова (рядок 1) не є числом</translation>
    </message>
    <message>
        <source>header: the longest word length is %1, above %2, so the game warns that the list holds words longer than %2 characters each time it loads it</source>
        <translation>заголовок: довжина найдовшого слова %1, більша за %2, тому гра під час кожного завантаження списку попереджає, що в ньому є слова довші за %2 символів</translation>
    </message>
    <message>
        <source>header: the longest definition length (line 2) is not a number</source>
        <translation>заголовок: довжина найдовшого визначення (рядок 2) не є числом</translation>
    </message>
    <message>
        <source>header: the entry count (line 3) is not a number, so the game takes the list for empty and refuses to play it</source>
        <translation>заголовок: кількість записів (рядок 3) не є числом, тому гра вважає список порожнім і відмовляється в нього грати</translation>
    </message>
    <message>
        <source>header: the entry count is %1, below zero, so the game takes the list for empty and refuses to play it</source>
        <translation>заголовок: кількість записів %1, менша за нуль, тому гра вважає список порожнім і відмовляється в нього грати</translation>
    </message>
    <message>
        <source>header: the entry count is %1, and the game refuses a list of fewer than 2 words</source>
        <translation>заголовок: кількість записів %1, а гра не приймає список, у якому менше 2 слів</translation>
    </message>
    <message>
        <source>header: entry count %1 but the file holds %2; the game can draw the %3</source>
        <translation>заголовок: кількість записів %1, але у файлі %2; гра може вибрати %3</translation>
    </message>
    <message>
        <source>1 pair</source>
        <translation>1 пара</translation>
    </message>
    <message>
        <source>%1 pairs</source>
        <translation>пар: %1</translation>
    </message>
    <message>
        <source>empty entry</source>
        <translation>порожній запис</translation>
    </message>
    <message>
        <source>%1 empty entries</source>
        <translation>порожні записи (%1)</translation>
    </message>
    <message>
        <source>header: entry count %1 but the file holds %2; the game never plays the last %3</source>
        <translation>заголовок: кількість записів %1, але у файлі %2; останніх пар, які гра ніколи не використовує: %3</translation>
    </message>
    <message>
        <source>one</source>
        <translation>одна</translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>word</source>
        <translation>слово</translation>
    </message>
    <message>
        <source>definition</source>
        <translation>визначення</translation>
    </message>
    <message>
        <source>entry %1: the %2 has %3 characters; a word list holds texts of at most %4</source>
        <translation>запис %1: %2 містить %3 символів; у списку слів тексти не довші за %4</translation>
    </message>
    <message>
        <source>entry %1: the word is empty</source>
        <translation>запис %1: слово порожнє</translation>
    </message>
    <message>
        <source>entry %1: %2 has %3 characters; the game plays words of at most %4</source>
        <translation>запис %1: у %2 %3 символів; гра використовує слова не довші за %4</translation>
    </message>
    <message>
        <source>entry %1: %2 has no letter and no digit; no game can guess it</source>
        <translation>запис %1: у %2 немає ні літери, ні цифри; його неможливо вгадати</translation>
    </message>
    <message>
        <source>duplicate word %1 at entries %2</source>
        <translation>повторюване слово %1 у записах %2</translation>
    </message>
    <message>
        <source>line %1: byte 0x%2 is not a Windows-1252 character</source>
        <translation>рядок %1: байт 0x%2 не є символом Windows-1252</translation>
    </message>
    <message>
        <source>the file&apos;s text looks like UTF-8, not Windows-1252: accented letters will show as two or three wrong characters (import a UTF-8 text with &apos;hangman-wordlist import&apos;)</source>
        <translation>текст файлу схожий на UTF-8, а не на Windows-1252: літери з діакритикою буде видно як два-три неправильні символи (імпортуйте текст UTF-8 командою «hangman-wordlist import»)</translation>
    </message>
    <message>
        <source>line %1: byte 0x%2 is not UTF-8; it shows as the replacement character U+FFFD</source>
        <translation>рядок %1: байт 0x%2 не є UTF-8; він відображається як символ заміни U+FFFD</translation>
    </message>
    <message>
        <source>the words mix scripts whose letters look alike (Latin A, Greek Α, Cyrillic А); the board shows each script&apos;s letters on rows of their own</source>
        <translation>у словах змішано писемності зі схожими літерами (латинська A, грецька Α, кирилична А); на полі літери кожної писемності показано в окремих рядах</translation>
    </message>
</context>
<context>
    <name>ListImport</name>
    <message>
        <source>&quot;%1…&quot; (%2 characters)</source>
        <translation>«%1…» (символів: %2)</translation>
    </message>
    <message>
        <source>%1, line %2: not %3 text</source>
        <translation>%1, рядок %2: це не текст %3</translation>
    </message>
    <message>
        <source>%1, line %2: a double quote opens a field here that is never closed</source>
        <translation>%1, рядок %2: тут подвійна лапка відкриває поле, яке так і не закривається</translation>
    </message>
    <message>
        <source>%1 has one column: each line needs a word, then a tab, a comma or a semicolon, then its definition (a line may leave the definition out when others have one)</source>
        <translation>у %1 один стовпець: у кожному рядку потрібне слово, потім табуляція, кома або крапка з комою, потім його визначення (рядок може бути без визначення, якщо в інших воно є)</translation>
    </message>
    <message>
        <source> (columns separated by %1s)</source>
        <translation> (стовпці розділено: %1)</translation>
    </message>
    <message>
        <source>%1, line %2: %3 and %4 are taken for the names of the columns and left out</source>
        <translation>%1, рядок %2: %3 і %4 прийнято за назви стовпців і пропущено</translation>
    </message>
    <message>
        <source>%1, line %2: no word; the line is left out</source>
        <translation>%1, рядок %2: немає слова; рядок пропущено</translation>
    </message>
    <message>
        <source>1 line has more than two fields; the fields after the word are taken together as its definition</source>
        <translation>в 1 рядку більше двох полів; поля після слова об’єднано в його визначення</translation>
    </message>
    <message>
        <source>%1 lines have more than two fields; the fields after the word are taken together as the definition</source>
        <translation>рядків із більш ніж двома полями: %1; поля після слова об’єднано у визначення</translation>
    </message>
    <message>
        <source>%1, %2: %3 looks like the name of a column; it is written as an entry</source>
        <translation>%1, %2: %3 схоже на назву стовпця; його записано як запис</translation>
    </message>
    <message>
        <source> (translation &quot;%1&quot;; left out: %2 marked inactive, %3 without text)</source>
        <translation> (переклад «%1»; пропущено: позначених як неактивні — %2, без тексту — %3)</translation>
    </message>
    <message>
        <source>%1, %2: a double quote in its word or definition is written as an apostrophe; a word list holds no double quote</source>
        <translation>%1, %2: подвійну лапку в слові або визначенні записано як апостроф; у списку слів не буває подвійних лапок</translation>
    </message>
    <message>
        <source>line %1</source>
        <translation>рядок %1</translation>
    </message>
    <message>
        <source>entry %1 (line %2)</source>
        <translation>запис %1 (рядок %2)</translation>
    </message>
    <message>
        <source>%1, %2: a text of more than %3 characters; a word list holds none so long</source>
        <translation>%1, %2: текст довший за %3 символів; у списку слів не буває такого довгого тексту</translation>
    </message>
    <message>
        <source>read as %1</source>
        <translation>прочитано як %1</translation>
    </message>
    <message>
        <source>Imported from %1%2:</source>
        <translation>Імпортовано з %1%2:</translation>
    </message>
    <message>
        <source>1 entry added.</source>
        <translation>Додано 1 запис.</translation>
    </message>
    <message>
        <source>%1 entries added.</source>
        <translation>Додано записів: %1.</translation>
    </message>
    <message>
        <source>the first row, taken for the names of the columns</source>
        <translation>перший рядок, прийнятий за назви стовпців</translation>
    </message>
    <message>
        <source>1 entry the list already has, or the file has twice</source>
        <translation>1 запис, який уже є в списку або двічі є у файлі</translation>
    </message>
    <message>
        <source>%1 entries the list already has, or the file has twice</source>
        <translation>записи, які вже є в списку або двічі є у файлі: %1</translation>
    </message>
    <message>
        <source>1 line without a word</source>
        <translation>1 рядок без слова</translation>
    </message>
    <message>
        <source>%1 lines without a word</source>
        <translation>рядки без слова: %1</translation>
    </message>
    <message>
        <source>1 entry marked inactive or without text</source>
        <translation>1 запис, позначений як неактивний або без тексту</translation>
    </message>
    <message>
        <source>%1 entries marked inactive or without text</source>
        <translation>записи, позначені як неактивні або без тексту: %1</translation>
    </message>
    <message>
        <source>Left out: %1.</source>
        <translation>Пропущено: %1.</translation>
    </message>
    <message>
        <source>1 entry whose double quotes became apostrophes</source>
        <translation>1 запис, у якому подвійні лапки стали апострофами</translation>
    </message>
    <message>
        <source>%1 entries whose double quotes became apostrophes</source>
        <translation>записи, у яких подвійні лапки стали апострофами: %1</translation>
    </message>
    <message>
        <source>1 entry with a text cut to %2 characters</source>
        <translation>1 запис із текстом, скороченим до %2 символів</translation>
    </message>
    <message>
        <source>%1 entries with a text cut to %2 characters</source>
        <translation>записи з текстом, скороченим до %2 символів: %1</translation>
    </message>
    <message>
        <source>Changed to fit a word list: %1.</source>
        <translation>Змінено, щоб уміститися в список слів: %1.</translation>
    </message>
    <message>
        <source>The new entries are not saved yet: Save keeps them, Cancel leaves them out.</source>
        <translation>Нові записи ще не збережено: «Зберегти» залишає їх, «Скасувати» — відкидає.</translation>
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
        <translation>Створити новий список слів</translation>
    </message>
    <message>
        <source>Select Word List</source>
        <translation>Вибрати список слів</translation>
    </message>
    <message>
        <source>Restart Game</source>
        <translation>Почати гру знову</translation>
    </message>
    <message>
        <source>Enable Hints</source>
        <translation>Увімкнути підказки</translation>
    </message>
    <message>
        <source>When Shown</source>
        <translation>Коли показувати</translation>
    </message>
    <message>
        <source>Enable Keyboard</source>
        <translation>Увімкнути клавіатуру</translation>
    </message>
    <message>
        <source>Accented letters count as plain letters</source>
        <translation>Літери з діакритикою вважаються простими літерами</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>На весь екран</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Вихід</translation>
    </message>
    <message>
        <source>Edit Word List</source>
        <translation>Редагувати список слів</translation>
    </message>
    <message>
        <source>Transfer Words </source>
        <translation>Перенести слова </translation>
    </message>
    <message>
        <source>How To Play </source>
        <translation>Як грати </translation>
    </message>
    <message>
        <source>Help Topics</source>
        <translation>Розділи довідки</translation>
    </message>
    <message>
        <source>Technical Support</source>
        <translation>Технічна підтримка</translation>
    </message>
    <message>
        <source>About Tamblor Hangman</source>
        <translation>Про програму Tamblor Hangman</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Гра</translation>
    </message>
    <message>
        <source>Hints</source>
        <translation>Підказки</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Редагування</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Довідка</translation>
    </message>
    <message>
        <source>This word list contains words longer than 20 characters. These words will not be used while playing Hangman.</source>
        <translation>У цьому списку є слова довші за 20 символів. Ці слова не використовуватимуться в грі.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Відкрити</translation>
    </message>
    <message>
        <source>Switch Application Language…</source>
        <translation>Змінити мову програми…</translation>
    </message>
</context>
<context>
    <name>OldListConverter</name>
    <message>
        <source>%1 holds %2 records, but a word list holds at most %3; it was not changed</source>
        <translation>У %1 записів: %2, але список слів уміщує не більше %3; файл не змінено</translation>
    </message>
    <message>
        <source>the backup copy could not be written (%1)</source>
        <translation>не вдалося записати резервну копію (%1)</translation>
    </message>
    <message>
        <source>%1 is a word list of the current format already; it was not changed</source>
        <translation>%1 уже є списком слів у поточному форматі; його не змінено</translation>
    </message>
</context>
<context>
    <name>PlayersDialog</name>
    <message>
        <source>Players</source>
        <translation>Гравці</translation>
    </message>
    <message>
        <source>&amp;Children who play on this computer:</source>
        <translation>&amp;Діти, які грають на цьому комп’ютері:</translation>
    </message>
    <message>
        <source>&amp;Add…</source>
        <translation>Дод&amp;ати…</translation>
    </message>
    <message>
        <source>&amp;Rename…</source>
        <translation>&amp;Перейменувати…</translation>
    </message>
    <message>
        <source>Re&amp;move…</source>
        <translation>В&amp;илучити…</translation>
    </message>
    <message>
        <source>&amp;Play Now</source>
        <translation>&amp;Грати зараз</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>The name of the child:</source>
        <translation>Ім’я дитини:</translation>
    </message>
    <message>
        <source>There is already a player named %1.</source>
        <translation>Гравець з іменем %1 уже є.</translation>
    </message>
    <message>
        <source>The new name of %1:</source>
        <translation>Нове ім’я для %1:</translation>
    </message>
    <message>
        <source>Remove %1 and every record of their games? This cannot be undone.</source>
        <translation>Вилучити %1 і всі записи про ігри? Це не можна скасувати.</translation>
    </message>
</context>
<context>
    <name>ProgramVersion</name>
    <message>
        <source>Version %1.%2.%3 for %4</source>
        <translation>Версія %1.%2.%3 для %4</translation>
    </message>
</context>
<context>
    <name>ProgressMenu</name>
    <message>
        <source>Players…</source>
        <translation>Гравці…</translation>
    </message>
    <message>
        <source>Progress Report…</source>
        <translation>Звіт про успіхи…</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Гравець</translation>
    </message>
</context>
<context>
    <name>ProgressReport</name>
    <message>
        <source>Progress Report</source>
        <translation>Звіт про успіхи</translation>
    </message>
    <message>
        <source>No games have been recorded yet.</source>
        <translation>Ще не записано жодної гри.</translation>
    </message>
    <message>
        <source>The class: words most missed</source>
        <translation>Клас: слова, які найчастіше не вгадано</translation>
    </message>
    <message>
        <source>No word has been missed.</source>
        <translation>Немає жодного невгаданого слова.</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Слово</translation>
    </message>
    <message>
        <source>Times missed</source>
        <translation>Скільки разів не вгадано</translation>
    </message>
    <message>
        <source>Children</source>
        <translation>Діти</translation>
    </message>
    <message>
        <source>Last missed</source>
        <translation>Востаннє не вгадано</translation>
    </message>
    <message>
        <source>Games played: %1, won: %2, lost: %3, given up: %4.</source>
        <translation>Зіграно ігор: %1, виграно: %2, програно: %3, покинуто: %4.</translation>
    </message>
    <message>
        <source>Words missed most</source>
        <translation>Слова, які найчастіше не вгадано</translation>
    </message>
    <message>
        <source>Progress per list, week by week</source>
        <translation>Успіхи за списками, щотижня</translation>
    </message>
    <message>
        <source>week of %1: %2 of %3 won (%4%)</source>
        <translation>тиждень від %1: виграно %2 з %3 (%4%)</translation>
    </message>
    <message>
        <source>Computer,Child,List,Word,Result,Wrong guesses,Letters guessed,Played</source>
        <translation>Комп’ютер,Дитина,Список,Слово,Результат,Хибні спроби,Вгадані літери,Коли зіграно</translation>
    </message>
    <message>
        <source>won</source>
        <translation>виграно</translation>
    </message>
    <message>
        <source>lost</source>
        <translation>програно</translation>
    </message>
    <message>
        <source>given up</source>
        <translation>покинуто</translation>
    </message>
</context>
<context>
    <name>ProgressReportWindow</name>
    <message>
        <source>Progress Report</source>
        <translation>Звіт про успіхи</translation>
    </message>
    <message>
        <source>Classroom Folder</source>
        <translation>Тека класу</translation>
    </message>
    <message>
        <source>Classroom &amp;folder:</source>
        <translation>&amp;Тека класу:</translation>
    </message>
    <message>
        <source>Classroom folder</source>
        <translation>Тека класу</translation>
    </message>
    <message>
        <source>None: this computer only</source>
        <translation>Немає: лише цей комп’ютер</translation>
    </message>
    <message>
        <source>&amp;Choose…</source>
        <translation>&amp;Вибрати…</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Звіт</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Друк…</translation>
    </message>
    <message>
        <source>Save as P&amp;DF…</source>
        <translation>Зберегти як P&amp;DF…</translation>
    </message>
    <message>
        <source>Save as &amp;CSV…</source>
        <translation>Зберегти як &amp;CSV…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>This computer&apos;s results could not be written into the classroom folder: %1</source>
        <translation>Не вдалося записати результати цього комп’ютера до теки класу: %1</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Зберегти як PDF</translation>
    </message>
    <message>
        <source>PDF Documents (*.pdf)</source>
        <translation>Документи PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The report could not be saved as %1.</source>
        <translation>Не вдалося зберегти звіт як %1.</translation>
    </message>
    <message>
        <source>Save as CSV</source>
        <translation>Зберегти як CSV</translation>
    </message>
    <message>
        <source>CSV Files (*.csv)</source>
        <translation>Файли CSV (*.csv)</translation>
    </message>
</context>
<context>
    <name>ProgressStore</name>
    <message>
        <source>%1 is not a file.</source>
        <translation>%1 не є файлом.</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made.</source>
        <translation>не вдається створити теку %1.</translation>
    </message>
    <message>
        <source>the SQLite driver of Qt is not installed.</source>
        <translation>драйвер SQLite для Qt не встановлено.</translation>
    </message>
    <message>
        <source>the database cannot be read.</source>
        <translation>не вдається прочитати базу даних.</translation>
    </message>
    <message>
        <source>it was written by a newer version of the program.</source>
        <translation>його записано новішою версією програми.</translation>
    </message>
    <message>
        <source>The children&apos;s progress cannot be recorded: %1 The game goes on without recording it.</source>
        <translation>Успіхи дітей не вдається записати: %1 Гра триває без запису.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Enter a name for the new file</source>
        <translation>Введіть назву нового файлу</translation>
    </message>
    <message>
        <source>This copy of the program has no speech. Install the packages speech-dispatcher, speech-dispatcher-espeak-ng and qt6-speech-speechd-plugin.</source>
        <translation>У цій копії програми немає мовлення. Установіть пакети speech-dispatcher, speech-dispatcher-espeak-ng і qt6-speech-speechd-plugin.</translation>
    </message>
    <message>
        <source>No voice for the language of this list (%1). Install espeak-ng&apos;s voices for speech-dispatcher: the package speech-dispatcher-espeak-ng.</source>
        <translation>Немає голосу для мови цього списку (%1). Установіть голоси espeak-ng для speech-dispatcher: пакет speech-dispatcher-espeak-ng.</translation>
    </message>
    <message>
        <source>The speech service is not running or has no voices. Install the packages speech-dispatcher, speech-dispatcher-espeak-ng and qt6-speech-speechd-plugin, and check that the computer has a sound device.</source>
        <translation>Служба мовлення не запущена або не має голосів. Установіть пакети speech-dispatcher, speech-dispatcher-espeak-ng і qt6-speech-speechd-plugin і перевірте, чи має комп’ютер звуковий пристрій.</translation>
    </message>
</context>
<context>
    <name>ReadAloudControls</name>
    <message>
        <source>Read &amp;Aloud</source>
        <translation>&amp;Читати вголос</translation>
    </message>
    <message>
        <source>Say It Again</source>
        <translation>Сказати ще раз</translation>
    </message>
</context>
<context>
    <name>SayAgainButton</name>
    <message>
        <source>Say It Again</source>
        <translation>Сказати ще раз</translation>
    </message>
</context>
<context>
    <name>SorryDialog</name>
    <message>
        <source>SORRY !</source>
        <translation>НА ЖАЛЬ !</translation>
    </message>
    <message>
        <source>WORD:</source>
        <extracomment>End screen: the word that was not guessed, in capitals like the heading.</extracomment>
        <translation>СЛОВО:</translation>
    </message>
    <message>
        <source>The word</source>
        <translation>Слово</translation>
    </message>
    <message>
        <source>DEFINITION:</source>
        <extracomment>End screen: the clue of the word, in capitals like the heading.</extracomment>
        <translation>ВИЗНАЧЕННЯ:</translation>
    </message>
    <message>
        <source>Definition</source>
        <translation>Визначення</translation>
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
        <translation>Літери</translation>
    </message>
    <message>
        <source>Digits</source>
        <translation>Цифри</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>The names of the groups of tiles on the board, such as &quot;Letters and digits&quot;.</extracomment>
        <translation>%1 і %2</translation>
    </message>
    <message>
        <source>Latin letters</source>
        <translation>Латинські літери</translation>
    </message>
    <message>
        <source>Greek letters</source>
        <translation>Грецькі літери</translation>
    </message>
    <message>
        <source>Cyrillic letters</source>
        <translation>Кириличні літери</translation>
    </message>
</context>
<context>
    <name>WelcomeDialog</name>
    <message>
        <source>Welcome to Tamblor Hangman</source>
        <translation>Ласкаво просимо до Tamblor Hangman</translation>
    </message>
    <message>
        <source>Welcome to Tamblor Hangman. Before starting, you must open a word list. Select an option below.</source>
        <translation>Ласкаво просимо до Tamblor Hangman. Перш ніж почати, потрібно відкрити список слів. Виберіть один із варіантів нижче.</translation>
    </message>
    <message>
        <source>Open the sample word list, %1</source>
        <extracomment>%1 is the file name of the sample list, &quot;WORDS.DAT&quot; or the language&apos;s own list</extracomment>
        <translation>Відкрити зразок списку слів, %1</translation>
    </message>
    <message>
        <source>Select a word list to open</source>
        <translation>Вибрати список слів, щоб відкрити</translation>
    </message>
    <message>
        <source>Create a new word list</source>
        <translation>Створити новий список слів</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>For a child who cannot read yet: Game &gt; Read Aloud says each letter, the word and what it means, in the language of the list.</source>
        <translation>Для дитини, яка ще не вміє читати: Гра &gt; Читати вголос вимовляє кожну літеру, слово і його значення мовою списку.</translation>
    </message>
</context>
<context>
    <name>WhoIsPlayingDialog</name>
    <message>
        <source>Who is playing?</source>
        <translation>Хто грає?</translation>
    </message>
    <message>
        <source>Names</source>
        <translation>Імена</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Грати</translation>
    </message>
</context>
<context>
    <name>WordList</name>
    <message>
        <source>%1 could not be converted to a word list, and it was not changed: %2</source>
        <translation>Не вдалося перетворити %1 на список слів, і його не змінено: %2</translation>
    </message>
    <message>
        <source>This file does not appear to be in the current word list format. It might be from an older version of Tamblor Hangman or Lexiwend. The software will attempt to automatically update it. A backup copy will be saved as %1. If errors occur after this update, exit the program and restore your old file from %2</source>
        <translation>Схоже, цей файл не в поточному форматі списку слів. Можливо, він зі старішої версії Tamblor Hangman або Lexiwend. Програма спробує оновити його автоматично. Резервну копію буде збережено як %1. Якщо після оновлення виникнуть помилки, вийдіть із програми й відновіть старий файл із %2</translation>
    </message>
    <message>
        <source>%1 holds bytes that are not UTF-8 text (the first on line %2, byte 0x%3). They show as the replacement character �, and saving the list keeps that character in their place.</source>
        <translation>У %1 є байти, що не є текстом UTF-8 (перший — у рядку %2, байт 0x%3). Вони відображаються як символ заміни �, і під час збереження списку цей символ залишається на їхньому місці.</translation>
    </message>
</context>
<context>
    <name>WordListBox</name>
    <message>
        <source>Word List</source>
        <extracomment>The list of the words of the file being edited.</extracomment>
        <translation>Список слів</translation>
    </message>
    <message>
        <source>Type the beginning of a word to find it in the list</source>
        <translation>Введіть початок слова, щоб знайти його в списку</translation>
    </message>
</context>
<context>
    <name>WordListFormat</name>
    <message>
        <source>%1 is %2 bytes, too large for a word list: %3</source>
        <translation>%1 займає %2 байтів, це забагато для списку слів: %3</translation>
    </message>
    <message>
        <source>%1 holds more bytes than a word list can: %2</source>
        <translation>у %1 більше байтів, ніж може бути в списку слів: %2</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file</source>
        <translation>%1 — це тека, а не файл</translation>
    </message>
    <message>
        <source>%1 is not a regular file (it is a device, a pipe or a socket); only regular files are read</source>
        <translation>%1 не є звичайним файлом (це пристрій, канал або сокет); читаються лише звичайні файли</translation>
    </message>
    <message>
        <source>%1: the folder does not exist</source>
        <translation>%1: тека не існує</translation>
    </message>
    <message>
        <source>%1 changed while it was opened</source>
        <translation>%1 змінився під час відкриття</translation>
    </message>
    <message>
        <source>%1 is a folder; nothing was written</source>
        <translation>%1 — це тека; нічого не записано</translation>
    </message>
    <message>
        <source>%1 is not a regular file (it is a device, a pipe or a socket); nothing was written</source>
        <translation>%1 не є звичайним файлом (це пристрій, канал або сокет); нічого не записано</translation>
    </message>
    <message>
        <source>%1 is not a word list, nor a list of the old fixed-record format; it was not changed</source>
        <translation>%1 не є ні списком слів, ні списком старого формату із записами фіксованої довжини; його не змінено</translation>
    </message>
    <message>
        <source> and 1 other</source>
        <translation> і ще один</translation>
    </message>
    <message>
        <source> and %1 others</source>
        <translation> і ще %1</translation>
    </message>
    <message>
        <source>%1 cannot be saved: the folder %2 does not exist</source>
        <translation>Не вдається зберегти %1: тека %2 не існує</translation>
    </message>
    <message>
        <source>%1 cannot be saved: no file can be written in the folder %2 (%3)</source>
        <translation>Не вдається зберегти %1: у теці %2 не можна записати жодного файлу (%3)</translation>
    </message>
    <message>
        <source>A word list holds at most %1 entries; this one has %2. Delete some entries before saving.</source>
        <translation>Список слів уміщує не більше %1 записів; у цьому їх %2. Вилучіть частину записів перед збереженням.</translation>
    </message>
    <message>
        <source>a word list file is at most %1 bytes</source>
        <translation>файл списку слів займає не більше %1 байтів</translation>
    </message>
    <message>
        <source>%1 is no word list: it holds a field longer than any text of a list (at most 32767 characters, %2 bytes); it was read no further</source>
        <translation>%1 не є списком слів: у ньому є поле, довше за будь-який текст списку (не більше 32767 символів, %2 байтів); далі його не читали</translation>
    </message>
    <message>
        <source>word</source>
        <translation>слово</translation>
    </message>
    <message>
        <source>definition</source>
        <translation>визначення</translation>
    </message>
    <message>
        <source>Entry %1 cannot be saved: its %2 takes %3 bytes, and a text of a word list takes at most %4 (32767 characters); nothing was written. Shorten it before saving.</source>
        <translation>Запис %1 не вдається зберегти: його %2 займає %3 байтів, а текст списку слів — не більше %4 (32767 символів); нічого не записано. Скоротіть його перед збереженням.</translation>
    </message>
    <message>
        <source>%1 cannot be saved: the list takes %2 bytes, and a word list file is at most %3 bytes (its characters take several bytes each); nothing was written. Delete some entries or shorten their texts.</source>
        <translation>Не вдається зберегти %1: список займає %2 байтів, а файл списку слів — не більше %3 байтів (його символи займають по кілька байтів); нічого не записано. Вилучіть частину записів або скоротіть їхні тексти.</translation>
    </message>
</context>
<context>
    <name>WordListFormat::ListStream</name>
    <message>
        <source>%1 is no word list: it holds more than %2 entries, the most a list holds; it was read no further</source>
        <translation>%1 не є списком слів: у ньому понад %2 записів — більше, ніж уміщує список; далі його не читали</translation>
    </message>
</context>
<context>
    <name>WordListTool</name>
    <message>
        <source>%1, %2: %3 has more than %4 characters; the game never plays it</source>
        <translation>%1, %2: у %3 більше %4 символів; гра ніколи його не використовує</translation>
    </message>
    <message>
        <source>%1, %2: %3 has no letter and no digit; no game can guess it</source>
        <translation>%1, %2: у %3 немає ні літери, ні цифри; його неможливо вгадати</translation>
    </message>
    <message>
        <source>%1, %2: %3 is the word of %4 again</source>
        <translation>%1, %2: %3 знову є словом запису %4</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>стандартне введення</translation>
    </message>
    <message>
        <source>%1 exists; give --force to replace it</source>
        <translation>%1 існує; щоб замінити його, вкажіть --force</translation>
    </message>
    <message>
        <source>bad separator %1: --separator takes tab, comma or semicolon</source>
        <translation>неправильний роздільник %1: --separator приймає tab, comma або semicolon</translation>
    </message>
    <message>
        <source>--separator tells how the columns of a table are separated; %1 is a KVTML document</source>
        <translation>--separator вказує, чим розділено стовпці таблиці; %1 — документ KVTML</translation>
    </message>
    <message>
        <source>--translation chooses a translation of a KVTML document; %1 is a text</source>
        <translation>--translation вибирає переклад документа KVTML; %1 — це текст</translation>
    </message>
    <message>
        <source>nothing was written to %1</source>
        <translation>до %1 нічого не записано</translation>
    </message>
    <message>
        <source>%1 gives no words%2; nothing was written</source>
        <translation>%1 не дає жодного слова%2; нічого не записано</translation>
    </message>
    <message>
        <source>This word list does not contain any words. It will not be saved.</source>
        <translation>У цьому списку слів немає жодного слова. Його не буде збережено.</translation>
    </message>
    <message>
        <source>%1 holds %2 words, but a word list holds at most %3; nothing was written</source>
        <translation>у %1 слів: %2, але список слів уміщує не більше %3; нічого не записано</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>не вдається записати %1: %2</translation>
    </message>
    <message>
        <source>%1: %2 written</source>
        <translation>%1: записано: %2</translation>
    </message>
    <message>
        <source>1 entry</source>
        <translation>1 запис</translation>
    </message>
    <message>
        <source>%1 entries</source>
        <translation>записів: %1</translation>
    </message>
    <message>
        <source>replace LIST.DAT if it exists</source>
        <translation>замінити СПИСОК.DAT, якщо він існує</translation>
    </message>
    <message>
        <source>what separates the columns of a table</source>
        <translation>чим розділено стовпці таблиці</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>the KVTML translation to import</source>
        <translation>переклад KVTML для імпорту</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>0 (not a number)</source>
        <translation>0 (не число)</translation>
    </message>
    <message>
        <source>Longest word length: %1</source>
        <translation>Довжина найдовшого слова: %1</translation>
    </message>
    <message>
        <source>Longest definition length: %1</source>
        <translation>Довжина найдовшого визначення: %1</translation>
    </message>
    <message>
        <source>Entry count: %1</source>
        <translation>Кількість записів: %1</translation>
    </message>
    <message>
        <source>Pairs in the file: %1</source>
        <translation>Пар у файлі: %1</translation>
    </message>
    <message>
        <source>(not a number)</source>
        <translation>(не число)</translation>
    </message>
    <message>
        <source>%1: current word list format</source>
        <translation>%1: поточний формат списку слів</translation>
    </message>
    <message>
        <source>header: longest word %1, longest definition %2, entry count %3; %4 in the file</source>
        <translation>заголовок: найдовше слово %1, найдовше визначення %2, кількість записів %3; у файлі %4</translation>
    </message>
    <message>
        <source>1 pair</source>
        <translation>1 пара</translation>
    </message>
    <message>
        <source>%1 pairs</source>
        <translation>пар: %1</translation>
    </message>
    <message>
        <source>problem: </source>
        <translation>проблема: </translation>
    </message>
    <message>
        <source>No problems found.</source>
        <translation>Проблем не знайдено.</translation>
    </message>
    <message>
        <source>1 problem found.</source>
        <translation>Знайдено 1 проблему.</translation>
    </message>
    <message>
        <source>%1 problems found.</source>
        <translation>Знайдено проблем: %1.</translation>
    </message>
    <message>
        <source>entry %1: a character that KVTML cannot hold (a control character) was left out of its word or definition</source>
        <translation>запис %1: символ, який KVTML не може зберігати (керівний символ), вилучено зі слова або визначення</translation>
    </message>
    <message>
        <source>entry %1: a tab in its word or definition was written as a space</source>
        <translation>запис %1: табуляцію в слові або визначенні записано як пробіл</translation>
    </message>
    <message>
        <source>%1 is already Windows-1252 text; nothing was changed.</source>
        <translation>%1 уже є текстом Windows-1252; нічого не змінено.</translation>
    </message>
    <message>
        <source>%1 holds characters that Windows-1252 cannot: %2; nothing was changed</source>
        <translation>у %1 є символи, яких немає в Windows-1252: %2; нічого не змінено</translation>
    </message>
    <message>
        <source>Converted %1 to Windows-1252 text</source>
        <translation>%1 перетворено на текст Windows-1252</translation>
    </message>
    <message>
        <source>convert rewrites a file in place; it does not read standard input</source>
        <translation>convert переписує файл на місці; він не читає стандартне введення</translation>
    </message>
    <message>
        <source>%1 is already in the current format; nothing was changed.</source>
        <translation>%1 уже в поточному форматі; нічого не змінено.</translation>
    </message>
    <message>
        <source>converting %1 failed, and it was not changed: %2</source>
        <translation>не вдалося перетворити %1, і його не змінено: %2</translation>
    </message>
    <message>
        <source>Converted %1 to the current format; the old file is kept in %2</source>
        <translation>%1 перетворено на поточний формат; старий файл збережено в %2</translation>
    </message>
    <message>
        <source>print the header numbers and every entry as read</source>
        <translation>вивести числа заголовка й кожен запис у прочитаному вигляді</translation>
    </message>
    <message>
        <source>print JSON</source>
        <translation>вивести JSON</translation>
    </message>
    <message>
        <source>report problems a game meets: header numbers, too few words,
long words, words with nothing to guess (no letter, no digit),
texts longer than a list holds, duplicates, text that is not
Windows-1252</source>
        <translation>повідомити про проблеми, з якими зіткнеться гра: числа заголовка,
замало слів, довгі слова, слова, у яких нічого вгадувати (немає
ні літери, ні цифри), тексти, довші, ніж уміщує список, повтори,
текст не у Windows-1252</translation>
    </message>
    <message>
        <source>print the list as UTF-8 lines &quot;word&lt;TAB&gt;definition&quot;; a tab
inside a word or definition is written as a space (with a
warning), since it would split the line on import. --kvtml
prints a KVTML 2 document instead: one translation, the
definitions as comments; a control character, which XML cannot
hold, is left out (with a warning)</source>
        <translation>вивести список рядками UTF-8 «слово&lt;TAB&gt;визначення»; табуляцію
всередині слова або визначення записано як пробіл (з
попередженням), бо під час імпорту вона розбила б рядок.
--kvtml натомість виводить документ KVTML 2: один переклад,
визначення як коментарі; керівний символ, який XML не може
зберігати, вилучається (з попередженням)</translation>
    </message>
    <message>
        <source>print KVTML</source>
        <translation>вивести KVTML</translation>
    </message>
    <message>
        <source>convert a list of the old fixed-record format in place, as the
game does, keeping the old file as the backup named below; a
file that is not an old list is refused and not changed.
--windows-1252 rewrites a list saved as UTF-8 in Windows-1252,
for older copies of the program, when that holds all its
characters (else it names those it cannot and changes nothing)</source>
        <translation>перетворити список старого формату із записами фіксованої
довжини на місці, як це робить гра, зберігши старий файл як
резервну копію з указаною нижче назвою; файл, який не є старим
списком, відхиляється й не змінюється.
--windows-1252 переписує список, збережений в UTF-8, у
Windows-1252 для старих копій програми, якщо в ньому є всі його
символи (інакше називає ті, яких немає, і нічого не змінює)</translation>
    </message>
    <message>
        <source>rewrite a UTF-8 list in Windows-1252</source>
        <translation>переписати список UTF-8 у Windows-1252</translation>
    </message>
    <message>
        <source>Usage: hangman-wordlist COMMAND [OPTIONS] ARGUMENTS

Reads, checks and writes Tamblor Hangman word lists (.DAT files). A FILE to read may be
&quot;-&quot; for standard input; only regular files are read by name.

Commands:
</source>
        <translation>Використання: hangman-wordlist КОМАНДА [ПАРАМЕТРИ] АРГУМЕНТИ

Читає, перевіряє й записує списки слів Tamblor Hangman (файли .DAT). ФАЙЛ для
читання може бути «-», тобто стандартним введенням; за назвою читаються лише
звичайні файли.

Команди:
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
        <translation>  --help                      вивести цю довідку
  --version                   вивести версію програми

show, export і check ніколи не змінюють файл. Під час перетворення старий файл
зберігається як
%1
там, де його зберігає гра; кожне перетворення замінює копію попереднього.

Код завершення:
  0  успіх (check: проблем не знайдено)
  1  check знайшла проблеми
  2  помилка: неправильні аргументи, файл, який не можна прочитати або записати,
     або файл, який не є списком слів
  3  файл має старий формат із записами фіксованої довжини і не змінений
</translation>
    </message>
    <message>
        <source>warning: %1</source>
        <translation>попередження: %1</translation>
    </message>
    <message>
        <source>note: %1</source>
        <translation>примітка: %1</translation>
    </message>
    <message>
        <source>&quot;%1…&quot; (%2 characters)</source>
        <translation>«%1…» (символів: %2)</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot; (see hangman-wordlist --help)</source>
        <translation>невідома команда «%1» (див. hangman-wordlist --help)</translation>
    </message>
    <message>
        <source>unknown option %1 for %2 (see hangman-wordlist --help)</source>
        <translation>невідомий параметр %1 для %2 (див. hangman-wordlist --help)</translation>
    </message>
    <message>
        <source>usage: hangman-wordlist %1</source>
        <translation>використання: hangman-wordlist %1</translation>
    </message>
    <message>
        <source>%1: no such file</source>
        <translation>%1: немає такого файлу</translation>
    </message>
    <message>
        <source>%1 is of the old fixed-record format and was not changed; &apos;hangman-wordlist convert&apos; converts it</source>
        <translation>%1 має старий формат із записами фіксованої довжини і не був змінений; його перетворює команда «hangman-wordlist convert»</translation>
    </message>
    <message>
        <source>%1 is a symbolic link to a file that does not exist; nothing was written</source>
        <translation>%1 — символічне посилання на файл, якого не існує; нічого не записано</translation>
    </message>
    <message>
        <source>unknown encoding %1: --encoding takes one of %2</source>
        <translation>невідоме кодування %1: --encoding приймає одне зі значень: %2</translation>
    </message>
    <message>
        <source>--encoding tells how a table is encoded; %1 is a KVTML document, which says so itself</source>
        <translation>--encoding вказує кодування таблиці; %1 — документ KVTML, який сам його вказує</translation>
    </message>
    <message>
        <source>%1 is not UTF-8 text; if it was saved in a legacy code page, name it with --encoding, as in --encoding %2</source>
        <translation>%1 не є текстом UTF-8; якщо його збережено в застарілому кодуванні, вкажіть його через --encoding, наприклад --encoding %2</translation>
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
        <translation>записати СПИСОК.DAT із ФАЙЛУ в порядку ФАЙЛУ: таблиця слів та їхніх
визначень (текст із табуляціями або CSV, як їх зберігають
електронні таблиці, в UTF-8, в UTF-16 з міткою порядку байтів
або в застарілому кодуванні, указаному в --encoding: windows-1250 –
1258, ISO-8859-1 – 15; перший рядок із назвами стовпців
пропускається) або документ KVTML (версії 2 або 1), записи якого
дають текст одного перекладу як слово і його коментар як
визначення. Стовпці визначаються за вмістом; --separator tab,
comma або semicolon задає їх явно. --translation ID вибирає
переклад KVTML (типово перший у файлі). Записи, позначені як
неактивні, і записи без тексту пропускаються. Тексти будь-якою
абеткою зберігаються: список, що не вміщується в Windows-1252,
записується в UTF-8. Наявний СПИСОК.DAT замінюється лише з
--force, а символічне посилання, що веде до неіснуючого файлу, —
ніколи. Попереджає про повторювані слова, слова, які гра ніколи
не використовує, і подвійні лапки, які список зберігає як
апострофи</translation>
    </message>
    <message>
        <source>the legacy code page of a table</source>
        <translation>застаріле кодування таблиці</translation>
    </message>
    <message>
        <source>E</source>
        <translation>E</translation>
    </message>
    <message>
        <source>%1, %2 (set for the list)</source>
        <translation>%1, %2 (задано для списку)</translation>
    </message>
    <message>
        <source>%1, %2 (told by its letters)</source>
        <translation>%1, %2 (визначено за літерами)</translation>
    </message>
    <message>
        <source>%1, %2 (the desktop&apos;s)</source>
        <translation>%1, %2 (мова робочого столу)</translation>
    </message>
    <message>
        <source>Language: %1</source>
        <translation>Мова: %1</translation>
    </message>
</context>
<context>
    <name>WordPanel</name>
    <message>
        <source>Word</source>
        <extracomment>The word on the board being guessed, letter by letter.</extracomment>
        <translation>Слово</translation>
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
