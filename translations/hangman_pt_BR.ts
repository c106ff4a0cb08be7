<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AboutForm</name>
    <message>
        <source>About Tamblor Hangman</source>
        <translation>Sobre o Tamblor Hangman</translation>
    </message>
    <message>
        <source>Program icon</source>
        <translation>Ícone do programa</translation>
    </message>
    <message>
        <source>Tamblor Hangman</source>
        <translation>Tamblor Hangman</translation>
    </message>
    <message>
        <source>Copyright © 2026 Zentaric. This program is free software under the GNU General Public License, version 3 or later; it comes with no warranty.</source>
        <translation>Copyright © 2026 Zentaric. Este programa é software livre sob a GNU General Public License, versão 3 ou posterior; ele não vem com nenhuma garantia.</translation>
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
        <translation>  arithmetic [OPTIONS] LIST.DAT  acrescenta contas a LIST.DAT (uma lista nova quando ela
                              não existe): a resposta é a palavra (&quot;12&quot;), a conta é
                              a definição (&quot;3 x 4&quot;); a lista é salva na ordem de
                              entrada. O jogo joga uma lista assim com peças de
                              algarismos; a página de ajuda &quot;Listas de contas&quot; (Ajuda
                              no jogo, ou F1 na janela Adicionar operações matemáticas
                              do editor) explica mais
      --addition, --subtraction, --multiplication, --division
                              as operações a criar (todas as quatro quando nenhuma
                              é indicada)
      --from N, --to N        o intervalo dos dois números (padrão 1 a 10), em
                              qualquer ordem; 2.5 conta como 2 e 3.5 como 4
      --all                   todos os pares de números do intervalo (o padrão)
      --random N              N pares sorteados para cada operação
      --seed N                sorteia os mesmos pares para o mesmo N
      --negative              permite subtrações com resposta negativa
      --fractions             permite divisões com resto (&quot;7 ÷ 2&quot; dá &quot;3 1/2&quot;)
</translation>
    </message>
    <message>
        <source>bad range %1 to %2: each end must be a number from -32768 to 32767; nothing was written</source>
        <translation>intervalo inválido %1 a %2: cada extremo deve ser um número de -32768 a 32767; nada foi gravado</translation>
    </message>
    <message>
        <source>--all and --random exclude each other; nothing was written</source>
        <translation>--all e --random são excludentes; nada foi gravado</translation>
    </message>
    <message>
        <source>bad count %1: --random takes a whole number from 1 to %2; nothing was written</source>
        <translation>quantidade inválida %1: --random recebe um número inteiro de 1 a %2; nada foi gravado</translation>
    </message>
    <message>
        <source>bad seed %1: --seed takes a whole number from 0 to 4294967295</source>
        <translation>semente inválida %1: --seed recebe um número inteiro de 0 a 4294967295</translation>
    </message>
    <message>
        <source>%1 is a folder, not a word list</source>
        <translation>%1 é uma pasta, não uma lista de palavras</translation>
    </message>
    <message>
        <source>%1 is of the old fixed-record format and was not changed; &apos;hangman-wordlist convert&apos; converts it</source>
        <translation>%1 está no formato antigo de registros fixos e não foi alterado; &apos;hangman-wordlist convert&apos; o converte</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>não foi possível ler %1: %2</translation>
    </message>
    <message>
        <source>%1 Nothing was written to %2.</source>
        <translation>%1 Nada foi gravado em %2.</translation>
    </message>
    <message>
        <source>no problem can be made from the range %1 to %2; nothing was written</source>
        <translation>nenhuma conta pode ser criada com o intervalo %1 a %2; nada foi gravado</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>não foi possível gravar %1: %2</translation>
    </message>
    <message>
        <source>%1: %2 problems added, %3 entries written</source>
        <translation>%1: %2 contas adicionadas, %3 itens gravados</translation>
    </message>
</context>
<context>
    <name>ArithmeticProblems</name>
    <message>
        <source>Overflow: the answer of %1 is outside -32768 to 32767.</source>
        <translation>Estouro: a resposta de %1 está fora de -32768 a 32767.</translation>
    </message>
    <message>
        <source>A word list holds at most %1 entries.</source>
        <translation>Uma lista de palavras tem no máximo %1 itens.</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>Estouro</translation>
    </message>
</context>
<context>
    <name>Artwork</name>
    <message>
        <source>Guess the word, one letter at a time!</source>
        <translation>Adivinhe a palavra, uma letra de cada vez!</translation>
    </message>
</context>
<context>
    <name>BoardView</name>
    <message>
        <source>Show Hint</source>
        <translation>Mostrar dica</translation>
    </message>
    <message>
        <source>Choose a word list: Game → Select Word List</source>
        <translation>Escolha uma lista de palavras: Jogo → Selecionar lista de palavras</translation>
    </message>
    <message>
        <source>Word list in use</source>
        <translation>Lista de palavras em uso</translation>
    </message>
    <message>
        <source>Game board</source>
        <translation>Tabuleiro do jogo</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pergunta</translation>
    </message>
</context>
<context>
    <name>ClassroomFile</name>
    <message>
        <source>it is too large.</source>
        <translation>ele é grande demais.</translation>
    </message>
    <message>
        <source>it is damaged or was not copied whole.</source>
        <translation>ele está danificado ou não foi copiado por inteiro.</translation>
    </message>
    <message>
        <source>it holds no results of this program.</source>
        <translation>ele não contém resultados deste programa.</translation>
    </message>
    <message>
        <source>it was written by a newer version of the program.</source>
        <translation>ele foi gravado por uma versão mais nova do programa.</translation>
    </message>
    <message>
        <source>%1 was skipped: %2</source>
        <translation>%1 foi ignorado: %2</translation>
    </message>
</context>
<context>
    <name>CongratsDialog</name>
    <message>
        <source>CONGRATULATIONS !</source>
        <translation>PARABÉNS !</translation>
    </message>
    <message>
        <source>WORD:</source>
        <extracomment>End screen: the word that was guessed, in capitals like the heading.</extracomment>
        <translation>PALAVRA:</translation>
    </message>
    <message>
        <source>The word</source>
        <translation>A palavra</translation>
    </message>
    <message>
        <source>DEFINITION:</source>
        <extracomment>End screen: the clue of the word, in capitals like the heading.</extracomment>
        <translation>DEFINIÇÃO:</translation>
    </message>
    <message>
        <source>Definition</source>
        <translation>Definição</translation>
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
        <translation>Criar uma nova lista de palavras</translation>
    </message>
    <message>
        <source>Create by &amp;entering words</source>
        <translation>Criar &amp;digitando palavras</translation>
    </message>
    <message>
        <source>Create by &amp;transferring words from another word list</source>
        <translation>Criar &amp;transferindo palavras de outra lista de palavras</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>You must enter the name for the new file.</source>
        <translation>Você precisa digitar o nome do novo arquivo.</translation>
    </message>
    <message>
        <source>%1 already exists. Opening existing file.</source>
        <translation>%1 já existe. Abrindo o arquivo existente.</translation>
    </message>
    <message>
        <source>%1 is the word list being played, and the words are copied from it. Choose another name for the new word list.</source>
        <translation>%1 é a lista de palavras em jogo, e as palavras são copiadas dela. Escolha outro nome para a nova lista de palavras.</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Criar</translation>
    </message>
</context>
<context>
    <name>CustomWordListEditor</name>
    <message>
        <source>Type mismatch: %1</source>
        <translation>Tipos incompatíveis: %1</translation>
    </message>
    <message>
        <source>Word Transfer</source>
        <translation>Transferência de palavras</translation>
    </message>
    <message>
        <source>Open &amp;Source Word List</source>
        <translation>Abrir lista de &amp;origem</translation>
    </message>
    <message>
        <source>Open &amp;Destination Word List</source>
        <translation>Abrir lista de &amp;destino</translation>
    </message>
    <message>
        <source>Save In &amp;Alphabetical Order</source>
        <translation>Salvar em ordem alfa&amp;bética</translation>
    </message>
    <message>
        <source>Save In &amp;Entry Order</source>
        <translation>Salvar na ordem de &amp;entrada</translation>
    </message>
    <message>
        <source>Sa&amp;ve</source>
        <translation>&amp;Salvar</translation>
    </message>
    <message>
        <source>Save and E&amp;xit</source>
        <translation>Salvar e sa&amp;ir</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>Source Word List:</source>
        <translation>Lista de origem:</translation>
    </message>
    <message>
        <source>Destination Word List:</source>
        <translation>Lista de destino:</translation>
    </message>
    <message>
        <source>S&amp;ource</source>
        <translation>O&amp;rigem</translation>
    </message>
    <message>
        <source>Des&amp;tination</source>
        <translation>Des&amp;tino</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Origem</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Destino</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>Adicio&amp;nar</translation>
    </message>
    <message>
        <source>De&amp;lete</source>
        <translation>E&amp;xcluir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation>%1 em %2</translation>
    </message>
    <message>
        <source>The changes to %1 are not saved. Save them before %2 is opened?</source>
        <translation>As alterações em %1 não foram salvas. Salvá-las antes de abrir %2?</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Source file name must be different than destination file name.</source>
        <translation>O nome do arquivo de origem deve ser diferente do nome do arquivo de destino.</translation>
    </message>
    <message>
        <source>Destination file name must be different than source file name.</source>
        <translation>O nome do arquivo de destino deve ser diferente do nome do arquivo de origem.</translation>
    </message>
    <message>
        <source>You must select a destination word list.</source>
        <translation>Você precisa selecionar uma lista de destino.</translation>
    </message>
    <message>
        <source>You must select a source word list.</source>
        <translation>Você precisa selecionar uma lista de origem.</translation>
    </message>
    <message>
        <source>This word is not in the source database.</source>
        <translation>Esta palavra não está na lista de origem.</translation>
    </message>
    <message>
        <source>A word list holds at most %1 entries: the destination has %2, so these %3 words were not added.</source>
        <translation>Uma lista de palavras tem no máximo %1 itens: o destino tem %2, então estas %3 palavras não foram adicionadas.</translation>
    </message>
    <message numerus="yes">
        <source> and %n more</source>
        <translation>
            <numerusform> e mais %n</numerusform>
            <numerusform> e mais %n</numerusform>
        </translation>
    </message>
    <message>
        <source>The destination already holds %1. It now holds them twice; Delete removes a word added by mistake.</source>
        <translation>O destino já contém %1. Agora ela aparece duas vezes; Excluir remove uma palavra adicionada por engano.</translation>
    </message>
    <message>
        <source>This word list does not contain any words. It will not be saved.</source>
        <translation>Esta lista de palavras não contém nenhuma palavra. Ela não será salva.</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Salvar como</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
</context>
<context>
    <name>DatabaseEditor</name>
    <message>
        <source>Word List Editor</source>
        <translation>Editor de listas de palavras</translation>
    </message>
    <message>
        <source>Word &amp;List</source>
        <extracomment>The list of words being edited (a word list file), not a list in general.</extracomment>
        <translation>&amp;Lista</translation>
    </message>
    <message>
        <source>&amp;Word</source>
        <extracomment>The word to be guessed in the game, as one entry of the list.</extracomment>
        <translation>&amp;Palavra</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Palavra</translation>
    </message>
    <message>
        <source>De&amp;finition</source>
        <extracomment>The clue shown for the word: a short explanation a child reads.</extracomment>
        <translation>&amp;Definição</translation>
    </message>
    <message>
        <source>Definition</source>
        <translation>Definição</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>Adicio&amp;nar</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>E&amp;xcluir</translation>
    </message>
    <message>
        <source>&amp;Save and Exit</source>
        <translation>&amp;Salvar e sair</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Abrir...</translation>
    </message>
    <message>
        <source>Save In &amp;Alphabetical Order</source>
        <translation>Salvar em ordem alfa&amp;bética</translation>
    </message>
    <message>
        <source>Save In &amp;Entry Order</source>
        <translation>Salvar na ordem de &amp;entrada</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salvar</translation>
    </message>
    <message>
        <source>Save and E&amp;xit</source>
        <translation>Salvar e sa&amp;ir</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Desfazer</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Recor&amp;tar</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>C&amp;olar</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Selecionar tudo</translation>
    </message>
    <message>
        <source>Add &amp;Math Functions</source>
        <translation>Adicionar operações &amp;matemáticas</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>Type mismatch</source>
        <translation>Tipos incompatíveis</translation>
    </message>
    <message>
        <source>A word list holds at most %1 entries, and this one is full. Delete an entry before adding another.</source>
        <translation>Uma lista de palavras tem no máximo %1 itens, e esta está cheia. Exclua um item antes de adicionar outro.</translation>
    </message>
    <message>
        <source>No word list file is open, so these words cannot be saved.</source>
        <translation>Nenhum arquivo de lista de palavras está aberto, então estas palavras não podem ser salvas.</translation>
    </message>
    <message>
        <source>This word list does not contain any words. It will not be saved.</source>
        <translation>Esta lista de palavras não contém nenhuma palavra. Ela não será salva.</translation>
    </message>
    <message>
        <source>Error loading from file.</source>
        <translation>Erro ao carregar do arquivo.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>%1 was not opened: %2</source>
        <translation>%1 não foi aberto: %2</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <comment>button: change the chosen entry</comment>
        <translation>Al&amp;terar</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <comment>menu of undo, cut, copy and paste</comment>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Import…</source>
        <translation>I&amp;mportar…</translation>
    </message>
    <message>
        <source>Line %1 is not %2 text.</source>
        <translation>A linha %1 não é texto %2.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>%1 was not imported: %2</source>
        <translation>%1 não foi importado: %2</translation>
    </message>
    <message>
        <source>%1 is not UTF-8 text: a spreadsheet saved it in a code page of its own. Choose the one that shows its letters right.</source>
        <translation>%1 não é texto UTF-8: uma planilha o salvou em uma página de código própria. Escolha a que mostra as letras corretamente.</translation>
    </message>
    <message>
        <source>Encoding</source>
        <translation>Codificação</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>e mais %1</translation>
    </message>
    <message>
        <source>%1 was not imported:
%2</source>
        <translation>%1 não foi importado:
%2</translation>
    </message>
    <message>
        <source>%1 gives no words%2; nothing was imported.</source>
        <translation>%1 não fornece nenhuma palavra%2; nada foi importado.</translation>
    </message>
    <message>
        <source>With the %1 new entries of %2 the list would hold %3, but a word list holds at most %4 entries; nothing was imported.</source>
        <translation>Com os %1 itens novos de %2 a lista teria %3, mas uma lista de palavras tem no máximo %4 itens; nada foi importado.</translation>
    </message>
    <message>
        <source>Langua&amp;ge</source>
        <translation>&amp;Idioma</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Sa&amp;ve As...</source>
        <translation>Salvar &amp;como...</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Salvar como</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>The words of this list mix scripts whose letters look alike (Latin A, Greek Α, Cyrillic А), as in “%1”. The list was saved; the board shows the letters of each script on a row of their own, but a child may still take one for another.</source>
        <extracomment>After a save. %1 is a word of the list. The three letters in brackets are a Latin A, a Greek Alpha and a Cyrillic A: keep them as they are.</extracomment>
        <translation>As palavras desta lista misturam alfabetos cujas letras se parecem (A latino, Α grego, А cirílico), como em “%1”. A lista foi salva; o tabuleiro mostra as letras de cada alfabeto em uma fileira própria, mas uma criança ainda pode confundi-las.</translation>
    </message>
    <message>
        <source>The words of this list mix scripts whose letters look alike (Latin A, Greek Α, Cyrillic А), as in “%1” and “%2”. The list was saved; the board shows the letters of each script on a row of their own, but a child may still take one for another.</source>
        <extracomment>After a save. %1 and %2 are words of the list. The three letters in brackets are a Latin A, a Greek Alpha and a Cyrillic A: keep them as they are.</extracomment>
        <translation>As palavras desta lista misturam alfabetos cujas letras se parecem (A latino, Α grego, А cirílico), como em “%1” e “%2”. A lista foi salva; o tabuleiro mostra as letras de cada alfabeto em uma fileira própria, mas uma criança ainda pode confundi-las.</translation>
    </message>
</context>
<context>
    <name>DialogPrompter</name>
    <message>
        <source>Preview</source>
        <translation>Visualização</translation>
    </message>
</context>
<context>
    <name>EditMathForm</name>
    <message>
        <source>Add Math Funtions To List</source>
        <translation>Adicionar operações matemáticas à lista</translation>
    </message>
    <message>
        <source>&amp;Additon</source>
        <translation>&amp;Adição</translation>
    </message>
    <message>
        <source>&amp;Subtraction</source>
        <translation>&amp;Subtração</translation>
    </message>
    <message>
        <source>&amp;Multiplication</source>
        <translation>&amp;Multiplicação</translation>
    </message>
    <message>
        <source>&amp;Division</source>
        <translation>&amp;Divisão</translation>
    </message>
    <message>
        <source>Numbers &amp;from</source>
        <translation>&amp;Números de</translation>
    </message>
    <message>
        <source>Numbers from</source>
        <translation>Números de</translation>
    </message>
    <message>
        <source>The first number of the range</source>
        <translation>O primeiro número do intervalo</translation>
    </message>
    <message>
        <source>&amp;to</source>
        <translation>a&amp;té</translation>
    </message>
    <message>
        <source>to</source>
        <translation>até</translation>
    </message>
    <message>
        <source>The last number of the range</source>
        <translation>O último número do intervalo</translation>
    </message>
    <message>
        <source>&amp;Include all possible combinations in this range..</source>
        <translation>&amp;Incluir todas as combinações possíveis deste intervalo..</translation>
    </message>
    <message>
        <source>&amp;Randomly generate </source>
        <translation>&amp;Gerar aleatoriamente </translation>
    </message>
    <message>
        <source>Randomly generate</source>
        <translation>Gerar aleatoriamente</translation>
    </message>
    <message>
        <source>combinations from this range for each selected operation.</source>
        <translation>combinações deste intervalo para cada operação selecionada.</translation>
    </message>
    <message>
        <source>combinations from this </source>
        <translation>combinações deste </translation>
    </message>
    <message>
        <source>range for each selected operation.</source>
        <translation>intervalo para cada operação selecionada.</translation>
    </message>
    <message>
        <source>Allow &amp;negative answers for subtraction</source>
        <translation>Permitir respostas negati&amp;vas na subtração</translation>
    </message>
    <message>
        <source>Allow fra&amp;ctions in answers for division</source>
        <translation>Permitir &amp;frações nas respostas da divisão</translation>
    </message>
    <message>
        <source>Add F&amp;unctions</source>
        <translation>Adicionar &amp;operações</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>Please enter a number</source>
        <translation>Digite um número</translation>
    </message>
</context>
<context>
    <name>EndScreenWindow</name>
    <message>
        <source>Hangman</source>
        <translation>Forca</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>File not found: %1</source>
        <translation>Arquivo não encontrado: %1</translation>
    </message>
    <message>
        <source>Subscript out of range</source>
        <translation>Índice fora do intervalo</translation>
    </message>
    <message>
        <source>Cancel was selected.</source>
        <translation>Cancelar foi selecionado.</translation>
    </message>
    <message>
        <source>Path/File access error: %1 (%2)</source>
        <translation>Erro de acesso ao caminho/arquivo: %1 (%2)</translation>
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
        <translation>%1 foi alterado por outro programa desde que foi aberto aqui.

Gravar por cima dele as palavras mostradas aqui? Escolha Não para manter a outra versão; as palavras mostradas aqui ficam então sem salvar.</translation>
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
        <translation>%1 de %2 partes desenhadas</translation>
    </message>
</context>
<context>
    <name>GameBoard</name>
    <message>
        <source>Your word list has less than 2 words. You must select a word list with at least 2 words to play the game.</source>
        <translation>Sua lista de palavras tem menos de 2 palavras. Você precisa selecionar uma lista de palavras com pelo menos 2 palavras para jogar.</translation>
    </message>
    <message>
        <source>Error in word list. Please select a different word list.</source>
        <translation>Erro na lista de palavras. Selecione outra lista de palavras.</translation>
    </message>
    <message>
        <source>Not a number: OK leaves the setting as it is.</source>
        <translation>Não é um número: OK deixa a configuração como está.</translation>
    </message>
    <message>
        <source>At most 10: the gallows has ten parts. OK sets 10, the hint always offered.</source>
        <translation>No máximo 10: a forca tem dez partes. OK define 10, e a dica é sempre oferecida.</translation>
    </message>
    <message>
        <source>At least 0: OK sets 0, which turns hints off.</source>
        <translation>No mínimo 0: OK define 0, o que desativa as dicas.</translation>
    </message>
    <message>
        <source>How many guesses remaining when hints are enabled? (0 disables hints, for 10 they are always enabled)</source>
        <translation>Com quantas tentativas restantes as dicas são ativadas? (0 desativa as dicas; com 10 elas ficam sempre ativadas)</translation>
    </message>
    <message>
        <source>The letters on the board have changed, so a new word has been chosen.</source>
        <translation>As letras do tabuleiro mudaram, então uma nova palavra foi escolhida.</translation>
    </message>
</context>
<context>
    <name>GameRules</name>
    <message>
        <source>No hint in database for this word.</source>
        <translation>Não há dica na lista para esta palavra.</translation>
    </message>
</context>
<context>
    <name>HelpBook</name>
    <message>
        <source>it is not a regular file</source>
        <translation>ele não é um arquivo comum</translation>
    </message>
    <message>
        <source>it is too large to be a help file</source>
        <translation>ele é grande demais para ser um arquivo de ajuda</translation>
    </message>
    <message>
        <source>it has no contents page</source>
        <translation>ele não tem página de conteúdo</translation>
    </message>
</context>
<context>
    <name>HelpBundle</name>
    <message>
        <source>the header</source>
        <translation>o cabeçalho</translation>
    </message>
    <message>
        <source>the tree of files</source>
        <translation>a árvore de arquivos</translation>
    </message>
    <message>
        <source>a name</source>
        <translation>um nome</translation>
    </message>
    <message>
        <source>a file</source>
        <translation>um arquivo</translation>
    </message>
    <message>
        <source>it is not a sound help file: %1</source>
        <translation>ele não é um arquivo de ajuda válido: %1</translation>
    </message>
    <message>
        <source>%1 lies outside the file</source>
        <translation>%1 fica fora do arquivo</translation>
    </message>
    <message>
        <source>a file or folder has no usable name</source>
        <translation>um arquivo ou pasta não tem nome utilizável</translation>
    </message>
    <message>
        <source>it does not start as one</source>
        <translation>ele não começa como um arquivo de ajuda</translation>
    </message>
    <message>
        <source>version %1 is not one that is read</source>
        <translation>a versão %1 não é uma das que são lidas</translation>
    </message>
    <message>
        <source>its header points into itself</source>
        <translation>o cabeçalho aponta para dentro de si mesmo</translation>
    </message>
    <message>
        <source>it has no folder at its root</source>
        <translation>ele não tem pasta na raiz</translation>
    </message>
    <message>
        <source>a folder&apos;s files lie outside its tree</source>
        <translation>os arquivos de uma pasta ficam fora da sua árvore</translation>
    </message>
    <message>
        <source>it holds more files than any help</source>
        <translation>ele contém mais arquivos do que qualquer ajuda</translation>
    </message>
    <message>
        <source>a file belongs to two folders</source>
        <translation>um arquivo pertence a duas pastas</translation>
    </message>
    <message>
        <source>a file&apos;s name is longer than any in a help file</source>
        <translation>o nome de um arquivo é mais longo que qualquer um de um arquivo de ajuda</translation>
    </message>
    <message>
        <source>%1 is marked in a way that is not read</source>
        <translation>%1 está marcado de um modo que não é lido</translation>
    </message>
    <message>
        <source>%1 is compressed</source>
        <translation>%1 está compactado</translation>
    </message>
    <message>
        <source>its files share their bytes</source>
        <translation>os arquivos dele compartilham os mesmos bytes</translation>
    </message>
    <message>
        <source>it holds two files named %1</source>
        <translation>ele contém dois arquivos chamados %1</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>The help could not be found. It was looked for here:
%1</source>
        <translation>A ajuda não foi encontrada. Ela foi procurada aqui:
%1</translation>
    </message>
    <message>
        <source>The help could not be opened: %1 is damaged or is not this program&apos;s help.</source>
        <translation>A ajuda não pôde ser aberta: %1 está danificado ou não é a ajuda deste programa.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Tamblor Hangman Help</source>
        <translation>Ajuda do Tamblor Hangman</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Página de ajuda</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navegação</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Voltar</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Avançar</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Conteúdo</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Keywords</source>
        <translation>Palavras-chave</translation>
    </message>
    <message>
        <source>&amp;Type a word to look for:</source>
        <translation>&amp;Digite uma palavra para procurar:</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>Índic&amp;e</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Pages found</source>
        <translation>Páginas encontradas</translation>
    </message>
    <message>
        <source>&amp;Find pages with the words:</source>
        <translation>Páginas com as &amp;palavras:</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <source>No page has all of these words.</source>
        <translation>Nenhuma página tem todas estas palavras.</translation>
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
        <translation>%1, linha %2: mais de %3 bytes sem marcação; uma lista de palavras não contém texto tão longo</translation>
    </message>
    <message>
        <source>the document type declares entities; a KVTML document declares none</source>
        <translation>a declaração de tipo do documento declara entidades; um documento KVTML não declara nenhuma</translation>
    </message>
    <message>
        <source>%1, line %2: not UTF-8 text, though the document says it is</source>
        <translation>%1, linha %2: não é texto UTF-8, embora o documento diga que é</translation>
    </message>
    <message>
        <source>not well-formed XML: %1</source>
        <translation>XML malformado: %1</translation>
    </message>
    <message>
        <source>%1 is not KVTML</source>
        <translation>%1 não é KVTML</translation>
    </message>
    <message>
        <source>%1, line %2: %3</source>
        <translation>%1, linha %2: %3</translation>
    </message>
    <message>
        <source>elements nested more than %1 deep; no KVTML document nests so deep</source>
        <translation>elementos aninhados em mais de %1 níveis; nenhum documento KVTML aninha tão fundo</translation>
    </message>
    <message>
        <source>%1 is an XML document of another kind, not KVTML</source>
        <translation>%1 é um documento XML de outro tipo, não KVTML</translation>
    </message>
    <message>
        <source>%1 is KVTML of version %2; versions 1 and 2 are read</source>
        <translation>%1 é KVTML da versão %2; as versões 1 e 2 são lidas</translation>
    </message>
    <message>
        <source>a text of more than %1 characters; a word list holds none so long</source>
        <translation>um texto de mais de %1 caracteres; uma lista de palavras não contém nenhum tão longo</translation>
    </message>
    <message>
        <source>entry %1 is one more than a word list holds: at most %2 entries</source>
        <translation>o item %1 é um a mais do que uma lista de palavras comporta: no máximo %2 itens</translation>
    </message>
    <message>
        <source>%1 names no translation</source>
        <translation>%1 não indica nenhuma tradução</translation>
    </message>
    <message>
        <source>%1 has no translation &quot;%2&quot;; it has %3</source>
        <translation>%1 não tem a tradução &quot;%2&quot;; ele tem %3</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nenhuma</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Palavra</translation>
    </message>
</context>
<context>
    <name>LanguageDialog</name>
    <message>
        <source>Switch Application Language</source>
        <translation>Mudar o idioma do programa</translation>
    </message>
    <message>
        <source>&amp;Language of the program:</source>
        <translation>&amp;Idioma do programa:</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>Idiomas</translation>
    </message>
    <message>
        <source>The desktop&apos;s language</source>
        <translation>O idioma da área de trabalho</translation>
    </message>
    <message>
        <source>The new language is used the next time Tamblor Hangman starts.</source>
        <translation>O novo idioma será usado na próxima vez que o Tamblor Hangman for iniciado.</translation>
    </message>
</context>
<context>
    <name>LeavingQuestion</name>
    <message>
        <source>Do you really want to exit without saving changes?</source>
        <translation>Você quer mesmo sair sem salvar as alterações?</translation>
    </message>
    <message>
        <source>The word list could not be saved.

%1

Do you want to save the words under another name?</source>
        <translation>Não foi possível salvar a lista de palavras.

%1

Deseja salvar as palavras com outro nome?</translation>
    </message>
    <message>
        <source>%1 is not a file. Choose another name.</source>
        <translation>%1 não é um arquivo. Escolha outro nome.</translation>
    </message>
    <message>
        <source>%1 already exists. Do you want to replace it?</source>
        <translation>%1 já existe. Deseja substituí-lo?</translation>
    </message>
</context>
<context>
    <name>LetterTile</name>
    <message>
        <source>right guess</source>
        <translation>acerto</translation>
    </message>
    <message>
        <source>wrong guess</source>
        <translation>erro</translation>
    </message>
    <message>
        <source>not guessed</source>
        <translation>não tentada</translation>
    </message>
</context>
<context>
    <name>ListChecker</name>
    <message>
        <source>header: the longest word length (line 1) is not a number</source>
        <translation>cabeçalho: o comprimento da palavra mais longa (linha 1) não é um número</translation>
    </message>
    <message>
        <source>header: the longest word length is %1, above %2, so the game warns that the list holds words longer than %2 characters each time it loads it</source>
        <translation>cabeçalho: o comprimento da palavra mais longa é %1, acima de %2, então o jogo avisa que a lista tem palavras com mais de %2 caracteres toda vez que a carrega</translation>
    </message>
    <message>
        <source>header: the longest definition length (line 2) is not a number</source>
        <translation>cabeçalho: o comprimento da definição mais longa (linha 2) não é um número</translation>
    </message>
    <message>
        <source>header: the entry count (line 3) is not a number, so the game takes the list for empty and refuses to play it</source>
        <translation>cabeçalho: o número de itens (linha 3) não é um número, então o jogo considera a lista vazia e se recusa a jogá-la</translation>
    </message>
    <message>
        <source>header: the entry count is %1, below zero, so the game takes the list for empty and refuses to play it</source>
        <translation>cabeçalho: o número de itens é %1, abaixo de zero, então o jogo considera a lista vazia e se recusa a jogá-la</translation>
    </message>
    <message>
        <source>header: the entry count is %1, and the game refuses a list of fewer than 2 words</source>
        <translation>cabeçalho: o número de itens é %1, e o jogo recusa uma lista com menos de 2 palavras</translation>
    </message>
    <message>
        <source>header: entry count %1 but the file holds %2; the game can draw the %3</source>
        <translation>cabeçalho: número de itens %1, mas o arquivo contém %2; o jogo pode sortear %3</translation>
    </message>
    <message>
        <source>1 pair</source>
        <translation>1 par</translation>
    </message>
    <message>
        <source>%1 pairs</source>
        <translation>%1 pares</translation>
    </message>
    <message>
        <source>empty entry</source>
        <translation>o item vazio</translation>
    </message>
    <message>
        <source>%1 empty entries</source>
        <translation>os %1 itens vazios</translation>
    </message>
    <message>
        <source>header: entry count %1 but the file holds %2; the game never plays the last %3</source>
        <translation>cabeçalho: número de itens %1, mas o arquivo contém %2; o jogo nunca joga %3</translation>
    </message>
    <message>
        <source>one</source>
        <translation>o último</translation>
    </message>
    <message>
        <source>%1</source>
        <translation>os últimos %1</translation>
    </message>
    <message>
        <source>word</source>
        <translation>palavra</translation>
    </message>
    <message>
        <source>definition</source>
        <translation>definição</translation>
    </message>
    <message>
        <source>entry %1: the %2 has %3 characters; a word list holds texts of at most %4</source>
        <translation>item %1: a %2 tem %3 caracteres; uma lista de palavras contém textos de no máximo %4</translation>
    </message>
    <message>
        <source>entry %1: the word is empty</source>
        <translation>item %1: a palavra está vazia</translation>
    </message>
    <message>
        <source>entry %1: %2 has %3 characters; the game plays words of at most %4</source>
        <translation>item %1: %2 tem %3 caracteres; o jogo joga palavras de no máximo %4</translation>
    </message>
    <message>
        <source>entry %1: %2 has no letter and no digit; no game can guess it</source>
        <translation>item %1: %2 não tem nenhuma letra nem algarismo; nenhum jogo consegue adivinhá-la</translation>
    </message>
    <message>
        <source>duplicate word %1 at entries %2</source>
        <translation>palavra repetida %1 nos itens %2</translation>
    </message>
    <message>
        <source>line %1: byte 0x%2 is not a Windows-1252 character</source>
        <translation>linha %1: o byte 0x%2 não é um caractere Windows-1252</translation>
    </message>
    <message>
        <source>the file&apos;s text looks like UTF-8, not Windows-1252: accented letters will show as two or three wrong characters (import a UTF-8 text with &apos;hangman-wordlist import&apos;)</source>
        <translation>o texto do arquivo parece UTF-8, não Windows-1252: as letras acentuadas aparecerão como dois ou três caracteres errados (importe um texto UTF-8 com &apos;hangman-wordlist import&apos;)</translation>
    </message>
    <message>
        <source>the words mix scripts whose letters look alike (Latin A, Greek Α, Cyrillic А); the board shows each script&apos;s letters on rows of their own</source>
        <translation>as palavras misturam alfabetos cujas letras se parecem (A latino, Α grego, А cirílico); o quadro mostra as letras de cada alfabeto em fileiras próprias</translation>
    </message>
    <message>
        <source>line %1: byte 0x%2 is not UTF-8; it shows as the replacement character U+FFFD</source>
        <translation>linha %1: o byte 0x%2 não é UTF-8; ele aparece como o caractere de substituição U+FFFD</translation>
    </message>
</context>
<context>
    <name>ListImport</name>
    <message>
        <source>&quot;%1…&quot; (%2 characters)</source>
        <translation>&quot;%1…&quot; (%2 caracteres)</translation>
    </message>
    <message>
        <source>%1, line %2: not %3 text</source>
        <translation>%1, linha %2: não é texto %3</translation>
    </message>
    <message>
        <source>%1, line %2: a double quote opens a field here that is never closed</source>
        <translation>%1, linha %2: aspas abrem aqui um campo que nunca é fechado</translation>
    </message>
    <message>
        <source>%1 has one column: each line needs a word, then a tab, a comma or a semicolon, then its definition (a line may leave the definition out when others have one)</source>
        <translation>%1 tem uma só coluna: cada linha precisa de uma palavra, depois uma tabulação, uma vírgula ou um ponto e vírgula, e depois sua definição (uma linha pode omitir a definição quando outras têm uma)</translation>
    </message>
    <message>
        <source> (columns separated by %1s)</source>
        <translation> (separador de colunas: %1)</translation>
    </message>
    <message>
        <source>%1, line %2: %3 and %4 are taken for the names of the columns and left out</source>
        <translation>%1, linha %2: %3 e %4 são tomados como os nomes das colunas e deixados de fora</translation>
    </message>
    <message>
        <source>%1, line %2: no word; the line is left out</source>
        <translation>%1, linha %2: nenhuma palavra; a linha é deixada de fora</translation>
    </message>
    <message>
        <source>1 line has more than two fields; the fields after the word are taken together as its definition</source>
        <translation>1 linha tem mais de dois campos; os campos depois da palavra são juntados como sua definição</translation>
    </message>
    <message>
        <source>%1 lines have more than two fields; the fields after the word are taken together as the definition</source>
        <translation>%1 linhas têm mais de dois campos; os campos depois da palavra são juntados como a definição</translation>
    </message>
    <message>
        <source>%1, %2: %3 looks like the name of a column; it is written as an entry</source>
        <translation>%1, %2: %3 parece o nome de uma coluna; ele é gravado como um item</translation>
    </message>
    <message>
        <source> (translation &quot;%1&quot;; left out: %2 marked inactive, %3 without text)</source>
        <translation> (tradução &quot;%1&quot;; deixados de fora: %2 marcados como inativos, %3 sem texto)</translation>
    </message>
    <message>
        <source>%1, %2: a double quote in its word or definition is written as an apostrophe; a word list holds no double quote</source>
        <translation>%1, %2: aspas na palavra ou na definição são gravadas como apóstrofo; uma lista de palavras não contém aspas</translation>
    </message>
    <message>
        <source>line %1</source>
        <translation>linha %1</translation>
    </message>
    <message>
        <source>entry %1 (line %2)</source>
        <translation>item %1 (linha %2)</translation>
    </message>
    <message>
        <source>%1, %2: a text of more than %3 characters; a word list holds none so long</source>
        <translation>%1, %2: um texto de mais de %3 caracteres; uma lista de palavras não contém nenhum tão longo</translation>
    </message>
    <message>
        <source>read as %1</source>
        <translation>lido como %1</translation>
    </message>
    <message>
        <source>Imported from %1%2:</source>
        <translation>Importado de %1%2:</translation>
    </message>
    <message>
        <source>1 entry added.</source>
        <translation>1 item adicionado.</translation>
    </message>
    <message>
        <source>%1 entries added.</source>
        <translation>%1 itens adicionados.</translation>
    </message>
    <message>
        <source>the first row, taken for the names of the columns</source>
        <translation>a primeira linha, tomada como os nomes das colunas</translation>
    </message>
    <message>
        <source>1 entry the list already has, or the file has twice</source>
        <translation>1 item que a lista já tem, ou que o arquivo tem duas vezes</translation>
    </message>
    <message>
        <source>%1 entries the list already has, or the file has twice</source>
        <translation>%1 itens que a lista já tem, ou que o arquivo tem duas vezes</translation>
    </message>
    <message>
        <source>1 line without a word</source>
        <translation>1 linha sem palavra</translation>
    </message>
    <message>
        <source>%1 lines without a word</source>
        <translation>%1 linhas sem palavra</translation>
    </message>
    <message>
        <source>1 entry marked inactive or without text</source>
        <translation>1 item marcado como inativo ou sem texto</translation>
    </message>
    <message>
        <source>%1 entries marked inactive or without text</source>
        <translation>%1 itens marcados como inativos ou sem texto</translation>
    </message>
    <message>
        <source>Left out: %1.</source>
        <translation>Deixados de fora: %1.</translation>
    </message>
    <message>
        <source>1 entry whose double quotes became apostrophes</source>
        <translation>1 item cujas aspas viraram apóstrofos</translation>
    </message>
    <message>
        <source>%1 entries whose double quotes became apostrophes</source>
        <translation>%1 itens cujas aspas viraram apóstrofos</translation>
    </message>
    <message>
        <source>1 entry with a text cut to %2 characters</source>
        <translation>1 item com um texto cortado para %2 caracteres</translation>
    </message>
    <message>
        <source>%1 entries with a text cut to %2 characters</source>
        <translation>%1 itens com um texto cortado para %2 caracteres</translation>
    </message>
    <message>
        <source>Changed to fit a word list: %1.</source>
        <translation>Alterados para caber em uma lista de palavras: %1.</translation>
    </message>
    <message>
        <source>The new entries are not saved yet: Save keeps them, Cancel leaves them out.</source>
        <translation>Os novos itens ainda não foram salvos: Salvar os mantém, Cancelar os deixa de fora.</translation>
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
        <translation>Criar nova lista de palavras</translation>
    </message>
    <message>
        <source>Select Word List</source>
        <translation>Selecionar lista de palavras</translation>
    </message>
    <message>
        <source>Restart Game</source>
        <translation>Reiniciar o jogo</translation>
    </message>
    <message>
        <source>Enable Hints</source>
        <translation>Ativar dicas</translation>
    </message>
    <message>
        <source>When Shown</source>
        <translation>Quando mostrar</translation>
    </message>
    <message>
        <source>Enable Keyboard</source>
        <translation>Ativar teclado</translation>
    </message>
    <message>
        <source>Accented letters count as plain letters</source>
        <translation>Letras acentuadas contam como letras simples</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Tela cheia</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Edit Word List</source>
        <translation>Editar lista de palavras</translation>
    </message>
    <message>
        <source>Transfer Words </source>
        <translation>Transferir palavras </translation>
    </message>
    <message>
        <source>How To Play </source>
        <translation>Como jogar </translation>
    </message>
    <message>
        <source>Help Topics</source>
        <translation>Tópicos da ajuda</translation>
    </message>
    <message>
        <source>Technical Support</source>
        <translation>Suporte técnico</translation>
    </message>
    <message>
        <source>About Tamblor Hangman</source>
        <translation>Sobre o Tamblor Hangman</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Jogo</translation>
    </message>
    <message>
        <source>Hints</source>
        <translation>Dicas</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>This word list contains words longer than 20 characters. These words will not be used while playing Hangman.</source>
        <translation>Esta lista de palavras contém palavras com mais de 20 caracteres. Essas palavras não serão usadas no jogo da forca.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Switch Application Language…</source>
        <translation>Mudar o idioma do programa…</translation>
    </message>
</context>
<context>
    <name>OldListConverter</name>
    <message>
        <source>%1 holds %2 records, but a word list holds at most %3; it was not changed</source>
        <translation>%1 tem %2 registros, mas uma lista de palavras tem no máximo %3; ele não foi alterado</translation>
    </message>
    <message>
        <source>the backup copy could not be written (%1)</source>
        <translation>a cópia de segurança não pôde ser gravada (%1)</translation>
    </message>
    <message>
        <source>%1 is a word list of the current format already; it was not changed</source>
        <translation>%1 já é uma lista de palavras no formato atual; ele não foi alterado</translation>
    </message>
</context>
<context>
    <name>PlayersDialog</name>
    <message>
        <source>Players</source>
        <translation>Jogadores</translation>
    </message>
    <message>
        <source>&amp;Children who play on this computer:</source>
        <translation>&amp;Crianças que jogam neste computador:</translation>
    </message>
    <message>
        <source>&amp;Add…</source>
        <translation>&amp;Adicionar…</translation>
    </message>
    <message>
        <source>&amp;Rename…</source>
        <translation>&amp;Renomear…</translation>
    </message>
    <message>
        <source>Re&amp;move…</source>
        <translation>Re&amp;mover…</translation>
    </message>
    <message>
        <source>&amp;Play Now</source>
        <translation>&amp;Jogar agora</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>The name of the child:</source>
        <translation>O nome da criança:</translation>
    </message>
    <message>
        <source>There is already a player named %1.</source>
        <translation>Já existe um jogador chamado %1.</translation>
    </message>
    <message>
        <source>The new name of %1:</source>
        <translation>O novo nome de %1:</translation>
    </message>
    <message>
        <source>Remove %1 and every record of their games? This cannot be undone.</source>
        <translation>Remover %1 e todos os registros das suas partidas? Isso não pode ser desfeito.</translation>
    </message>
</context>
<context>
    <name>ProgramVersion</name>
    <message>
        <source>Version %1.%2.%3 for %4</source>
        <translation>Versão %1.%2.%3 para %4</translation>
    </message>
</context>
<context>
    <name>ProgressMenu</name>
    <message>
        <source>Players…</source>
        <translation>Jogadores…</translation>
    </message>
    <message>
        <source>Progress Report…</source>
        <translation>Relatório de progresso…</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Jogador</translation>
    </message>
</context>
<context>
    <name>ProgressReport</name>
    <message>
        <source>Progress Report</source>
        <translation>Relatório de progresso</translation>
    </message>
    <message>
        <source>No games have been recorded yet.</source>
        <translation>Nenhuma partida foi registrada ainda.</translation>
    </message>
    <message>
        <source>The class: words most missed</source>
        <translation>A turma: palavras mais erradas</translation>
    </message>
    <message>
        <source>No word has been missed.</source>
        <translation>Nenhuma palavra foi errada.</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Palavra</translation>
    </message>
    <message>
        <source>Times missed</source>
        <translation>Vezes errada</translation>
    </message>
    <message>
        <source>Children</source>
        <translation>Crianças</translation>
    </message>
    <message>
        <source>Last missed</source>
        <translation>Último erro</translation>
    </message>
    <message>
        <source>Games played: %1, won: %2, lost: %3, given up: %4.</source>
        <translation>Partidas jogadas: %1, ganhas: %2, perdidas: %3, desistidas: %4.</translation>
    </message>
    <message>
        <source>Words missed most</source>
        <translation>Palavras mais erradas</translation>
    </message>
    <message>
        <source>Progress per list, week by week</source>
        <translation>Progresso por lista, semana a semana</translation>
    </message>
    <message>
        <source>week of %1: %2 of %3 won (%4%)</source>
        <translation>semana de %1: %2 de %3 ganhas (%4%)</translation>
    </message>
    <message>
        <source>Computer,Child,List,Word,Result,Wrong guesses,Letters guessed,Played</source>
        <translation>Computador,Criança,Lista,Palavra,Resultado,Tentativas erradas,Letras tentadas,Jogada em</translation>
    </message>
    <message>
        <source>won</source>
        <translation>ganhou</translation>
    </message>
    <message>
        <source>lost</source>
        <translation>perdeu</translation>
    </message>
    <message>
        <source>given up</source>
        <translation>desistiu</translation>
    </message>
</context>
<context>
    <name>ProgressReportWindow</name>
    <message>
        <source>Progress Report</source>
        <translation>Relatório de progresso</translation>
    </message>
    <message>
        <source>Classroom Folder</source>
        <translation>Pasta da turma</translation>
    </message>
    <message>
        <source>Classroom &amp;folder:</source>
        <translation>&amp;Pasta da turma:</translation>
    </message>
    <message>
        <source>Classroom folder</source>
        <translation>Pasta da turma</translation>
    </message>
    <message>
        <source>None: this computer only</source>
        <translation>Nenhuma: só este computador</translation>
    </message>
    <message>
        <source>&amp;Choose…</source>
        <translation>&amp;Escolher…</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Relatório</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Imprimir…</translation>
    </message>
    <message>
        <source>Save as P&amp;DF…</source>
        <translation>Salvar como P&amp;DF…</translation>
    </message>
    <message>
        <source>Save as &amp;CSV…</source>
        <translation>Salvar como &amp;CSV…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>This computer&apos;s results could not be written into the classroom folder: %1</source>
        <translation>Os resultados deste computador não puderam ser gravados na pasta da turma: %1</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Salvar como PDF</translation>
    </message>
    <message>
        <source>PDF Documents (*.pdf)</source>
        <translation>Documentos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The report could not be saved as %1.</source>
        <translation>O relatório não pôde ser salvo como %1.</translation>
    </message>
    <message>
        <source>Save as CSV</source>
        <translation>Salvar como CSV</translation>
    </message>
    <message>
        <source>CSV Files (*.csv)</source>
        <translation>Arquivos CSV (*.csv)</translation>
    </message>
</context>
<context>
    <name>ProgressStore</name>
    <message>
        <source>%1 is not a file.</source>
        <translation>%1 não é um arquivo.</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made.</source>
        <translation>a pasta %1 não pode ser criada.</translation>
    </message>
    <message>
        <source>the SQLite driver of Qt is not installed.</source>
        <translation>o driver SQLite do Qt não está instalado.</translation>
    </message>
    <message>
        <source>the database cannot be read.</source>
        <translation>o banco de dados não pode ser lido.</translation>
    </message>
    <message>
        <source>it was written by a newer version of the program.</source>
        <translation>ele foi gravado por uma versão mais nova do programa.</translation>
    </message>
    <message>
        <source>The children&apos;s progress cannot be recorded: %1 The game goes on without recording it.</source>
        <translation>O progresso das crianças não pode ser registrado: %1 O jogo continua sem registrá-lo.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Enter a name for the new file</source>
        <translation>Digite um nome para o novo arquivo</translation>
    </message>
    <message>
        <source>This copy of the program has no speech. Install the packages speech-dispatcher, speech-dispatcher-espeak-ng and qt6-speech-speechd-plugin.</source>
        <translation>Esta cópia do programa não tem fala. Instale os pacotes speech-dispatcher, speech-dispatcher-espeak-ng e qt6-speech-speechd-plugin.</translation>
    </message>
    <message>
        <source>No voice for the language of this list (%1). Install espeak-ng&apos;s voices for speech-dispatcher: the package speech-dispatcher-espeak-ng.</source>
        <translation>Não há voz para o idioma desta lista (%1). Instale as vozes do espeak-ng para o speech-dispatcher: o pacote speech-dispatcher-espeak-ng.</translation>
    </message>
    <message>
        <source>The speech service is not running or has no voices. Install the packages speech-dispatcher, speech-dispatcher-espeak-ng and qt6-speech-speechd-plugin, and check that the computer has a sound device.</source>
        <translation>O serviço de fala não está em execução ou não tem vozes. Instale os pacotes speech-dispatcher, speech-dispatcher-espeak-ng e qt6-speech-speechd-plugin e verifique se o computador tem um dispositivo de som.</translation>
    </message>
</context>
<context>
    <name>ReadAloudControls</name>
    <message>
        <source>Read &amp;Aloud</source>
        <translation>Ler em voz &amp;alta</translation>
    </message>
    <message>
        <source>Say It Again</source>
        <translation>Dizer de novo</translation>
    </message>
</context>
<context>
    <name>SayAgainButton</name>
    <message>
        <source>Say It Again</source>
        <translation>Dizer de novo</translation>
    </message>
</context>
<context>
    <name>SorryDialog</name>
    <message>
        <source>SORRY !</source>
        <translation>QUE PENA !</translation>
    </message>
    <message>
        <source>WORD:</source>
        <extracomment>End screen: the word that was not guessed, in capitals like the heading.</extracomment>
        <translation>PALAVRA:</translation>
    </message>
    <message>
        <source>The word</source>
        <translation>A palavra</translation>
    </message>
    <message>
        <source>DEFINITION:</source>
        <extracomment>End screen: the clue of the word, in capitals like the heading.</extracomment>
        <translation>DEFINIÇÃO:</translation>
    </message>
    <message>
        <source>Definition</source>
        <translation>Definição</translation>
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
        <translation>Letras</translation>
    </message>
    <message>
        <source>Digits</source>
        <translation>Algarismos</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>The names of the groups of tiles on the board, such as &quot;Letters and digits&quot;.</extracomment>
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>Latin letters</source>
        <translation>Letras latinas</translation>
    </message>
    <message>
        <source>Greek letters</source>
        <translation>Letras gregas</translation>
    </message>
    <message>
        <source>Cyrillic letters</source>
        <translation>Letras cirílicas</translation>
    </message>
</context>
<context>
    <name>WelcomeDialog</name>
    <message>
        <source>Welcome to Tamblor Hangman</source>
        <translation>Bem-vindo ao Tamblor Hangman</translation>
    </message>
    <message>
        <source>Welcome to Tamblor Hangman. Before starting, you must open a word list. Select an option below.</source>
        <translation>Bem-vindo ao Tamblor Hangman. Antes de começar, você precisa abrir uma lista de palavras. Selecione uma opção abaixo.</translation>
    </message>
    <message>
        <source>Open the sample word list, %1</source>
        <extracomment>%1 is the file name of the sample list, &quot;WORDS.DAT&quot; or the language&apos;s own list</extracomment>
        <translation>Abrir a lista de palavras de exemplo, %1</translation>
    </message>
    <message>
        <source>Select a word list to open</source>
        <translation>Selecionar uma lista de palavras para abrir</translation>
    </message>
    <message>
        <source>Create a new word list</source>
        <translation>Criar uma nova lista de palavras</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>For a child who cannot read yet: Game &gt; Read Aloud says each letter, the word and what it means, in the language of the list.</source>
        <translation>Para uma criança que ainda não sabe ler: Jogo &gt; Ler em voz alta diz cada letra, a palavra e o que ela significa, no idioma da lista.</translation>
    </message>
</context>
<context>
    <name>WhoIsPlayingDialog</name>
    <message>
        <source>Who is playing?</source>
        <translation>Quem está jogando?</translation>
    </message>
    <message>
        <source>Names</source>
        <translation>Nomes</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Jogar</translation>
    </message>
</context>
<context>
    <name>WordList</name>
    <message>
        <source>%1 could not be converted to a word list, and it was not changed: %2</source>
        <translation>%1 não pôde ser convertido em lista de palavras, e não foi alterado: %2</translation>
    </message>
    <message>
        <source>This file does not appear to be in the current word list format. It might be from an older version of Tamblor Hangman or Lexiwend. The software will attempt to automatically update it. A backup copy will be saved as %1. If errors occur after this update, exit the program and restore your old file from %2</source>
        <translation>Este arquivo não parece estar no formato atual de lista de palavras. Ele pode ser de uma versão mais antiga do Tamblor Hangman ou do Lexiwend. O programa tentará atualizá-lo automaticamente. Uma cópia de segurança será salva como %1. Se ocorrerem erros depois desta atualização, saia do programa e restaure seu arquivo antigo a partir de %2</translation>
    </message>
    <message>
        <source>%1 holds bytes that are not UTF-8 text (the first on line %2, byte 0x%3). They show as the replacement character �, and saving the list keeps that character in their place.</source>
        <translation>%1 contém bytes que não são texto UTF-8 (o primeiro na linha %2, byte 0x%3). Eles aparecem como o caractere de substituição �, e salvar a lista mantém esse caractere no lugar deles.</translation>
    </message>
</context>
<context>
    <name>WordListBox</name>
    <message>
        <source>Word List</source>
        <extracomment>The list of the words of the file being edited.</extracomment>
        <translation>Lista de palavras</translation>
    </message>
    <message>
        <source>Type the beginning of a word to find it in the list</source>
        <translation>Digite o começo de uma palavra para encontrá-la na lista</translation>
    </message>
</context>
<context>
    <name>WordListFormat</name>
    <message>
        <source>%1 is %2 bytes, too large for a word list: %3</source>
        <translation>%1 tem %2 bytes, grande demais para uma lista de palavras: %3</translation>
    </message>
    <message>
        <source>%1 holds more bytes than a word list can: %2</source>
        <translation>%1 contém mais bytes do que uma lista de palavras comporta: %2</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file</source>
        <translation>%1 é uma pasta, não um arquivo</translation>
    </message>
    <message>
        <source>%1 is not a regular file (it is a device, a pipe or a socket); only regular files are read</source>
        <translation>%1 não é um arquivo comum (é um dispositivo, um pipe ou um socket); só arquivos comuns são lidos</translation>
    </message>
    <message>
        <source>%1: the folder does not exist</source>
        <translation>%1: a pasta não existe</translation>
    </message>
    <message>
        <source>%1 changed while it was opened</source>
        <translation>%1 mudou enquanto era aberto</translation>
    </message>
    <message>
        <source>%1 is a folder; nothing was written</source>
        <translation>%1 é uma pasta; nada foi gravado</translation>
    </message>
    <message>
        <source>%1 is not a regular file (it is a device, a pipe or a socket); nothing was written</source>
        <translation>%1 não é um arquivo comum (é um dispositivo, um pipe ou um socket); nada foi gravado</translation>
    </message>
    <message>
        <source>%1 is not a word list, nor a list of the old fixed-record format; it was not changed</source>
        <translation>%1 não é uma lista de palavras, nem uma lista no formato antigo de registros fixos; ele não foi alterado</translation>
    </message>
    <message>
        <source> and 1 other</source>
        <translation> e mais 1</translation>
    </message>
    <message>
        <source> and %1 others</source>
        <translation> e mais %1</translation>
    </message>
    <message>
        <source>%1 cannot be saved: the folder %2 does not exist</source>
        <translation>%1 não pode ser salvo: a pasta %2 não existe</translation>
    </message>
    <message>
        <source>%1 cannot be saved: no file can be written in the folder %2 (%3)</source>
        <translation>%1 não pode ser salvo: nenhum arquivo pode ser gravado na pasta %2 (%3)</translation>
    </message>
    <message>
        <source>A word list holds at most %1 entries; this one has %2. Delete some entries before saving.</source>
        <translation>Uma lista de palavras tem no máximo %1 itens; esta tem %2. Exclua alguns itens antes de salvar.</translation>
    </message>
    <message>
        <source>a word list file is at most %1 bytes</source>
        <translation>um arquivo de lista de palavras tem no máximo %1 bytes</translation>
    </message>
    <message>
        <source>%1 is no word list: it holds a field longer than any text of a list (at most 32767 characters, %2 bytes); it was read no further</source>
        <translation>%1 não é uma lista de palavras: contém um campo mais longo do que qualquer texto de uma lista (no máximo 32767 caracteres, %2 bytes); a leitura parou aí</translation>
    </message>
    <message>
        <source>word</source>
        <translation>palavra</translation>
    </message>
    <message>
        <source>definition</source>
        <translation>definição</translation>
    </message>
    <message>
        <source>Entry %1 cannot be saved: its %2 takes %3 bytes, and a text of a word list takes at most %4 (32767 characters); nothing was written. Shorten it before saving.</source>
        <translation>Não é possível salvar o item %1: o campo %2 ocupa %3 bytes, e um texto de uma lista de palavras ocupa no máximo %4 (32767 caracteres); nada foi gravado. Encurte-o antes de salvar.</translation>
    </message>
    <message>
        <source>%1 cannot be saved: the list takes %2 bytes, and a word list file is at most %3 bytes (its characters take several bytes each); nothing was written. Delete some entries or shorten their texts.</source>
        <translation>Não é possível salvar %1: a lista ocupa %2 bytes, e um arquivo de lista de palavras tem no máximo %3 bytes (cada caractere ocupa vários bytes); nada foi gravado. Exclua alguns itens ou encurte seus textos.</translation>
    </message>
</context>
<context>
    <name>WordListFormat::ListStream</name>
    <message>
        <source>%1 is no word list: it holds more than %2 entries, the most a list holds; it was read no further</source>
        <translation>%1 não é uma lista de palavras: contém mais de %2 itens, o máximo que uma lista comporta; a leitura parou aí</translation>
    </message>
</context>
<context>
    <name>WordListTool</name>
    <message>
        <source>%1, %2: %3 has more than %4 characters; the game never plays it</source>
        <translation>%1, %2: %3 tem mais de %4 caracteres; o jogo nunca a joga</translation>
    </message>
    <message>
        <source>%1, %2: %3 has no letter and no digit; no game can guess it</source>
        <translation>%1, %2: %3 não tem nenhuma letra nem algarismo; nenhum jogo consegue adivinhá-la</translation>
    </message>
    <message>
        <source>%1, %2: %3 is the word of %4 again</source>
        <translation>%1, %2: %3 é de novo a palavra de %4</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>entrada padrão</translation>
    </message>
    <message>
        <source>%1 exists; give --force to replace it</source>
        <translation>%1 existe; use --force para substituí-lo</translation>
    </message>
    <message>
        <source>bad separator %1: --separator takes tab, comma or semicolon</source>
        <translation>separador inválido %1: --separator recebe tab, comma ou semicolon</translation>
    </message>
    <message>
        <source>--separator tells how the columns of a table are separated; %1 is a KVTML document</source>
        <translation>--separator indica como as colunas de uma tabela são separadas; %1 é um documento KVTML</translation>
    </message>
    <message>
        <source>--translation chooses a translation of a KVTML document; %1 is a text</source>
        <translation>--translation escolhe uma tradução de um documento KVTML; %1 é um texto</translation>
    </message>
    <message>
        <source>nothing was written to %1</source>
        <translation>nada foi gravado em %1</translation>
    </message>
    <message>
        <source>%1 gives no words%2; nothing was written</source>
        <translation>%1 não fornece nenhuma palavra%2; nada foi gravado</translation>
    </message>
    <message>
        <source>This word list does not contain any words. It will not be saved.</source>
        <translation>Esta lista de palavras não contém nenhuma palavra. Ela não será salva.</translation>
    </message>
    <message>
        <source>%1 holds %2 words, but a word list holds at most %3; nothing was written</source>
        <translation>%1 contém %2 palavras, mas uma lista de palavras tem no máximo %3; nada foi gravado</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>não foi possível gravar %1: %2</translation>
    </message>
    <message>
        <source>%1: %2 written</source>
        <translation>%1: %2 gravados</translation>
    </message>
    <message>
        <source>1 entry</source>
        <translation>1 item</translation>
    </message>
    <message>
        <source>%1 entries</source>
        <translation>%1 itens</translation>
    </message>
    <message>
        <source>replace LIST.DAT if it exists</source>
        <translation>substituir LIST.DAT se ele existir</translation>
    </message>
    <message>
        <source>what separates the columns of a table</source>
        <translation>o que separa as colunas de uma tabela</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>the KVTML translation to import</source>
        <translation>a tradução KVTML a importar</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>0 (not a number)</source>
        <translation>0 (não é um número)</translation>
    </message>
    <message>
        <source>Longest word length: %1</source>
        <translation>Comprimento da palavra mais longa: %1</translation>
    </message>
    <message>
        <source>Longest definition length: %1</source>
        <translation>Comprimento da definição mais longa: %1</translation>
    </message>
    <message>
        <source>Entry count: %1</source>
        <translation>Número de itens: %1</translation>
    </message>
    <message>
        <source>Pairs in the file: %1</source>
        <translation>Pares no arquivo: %1</translation>
    </message>
    <message>
        <source>(not a number)</source>
        <translation>(não é um número)</translation>
    </message>
    <message>
        <source>%1: current word list format</source>
        <translation>%1: formato atual de lista de palavras</translation>
    </message>
    <message>
        <source>header: longest word %1, longest definition %2, entry count %3; %4 in the file</source>
        <translation>cabeçalho: palavra mais longa %1, definição mais longa %2, número de itens %3; %4 no arquivo</translation>
    </message>
    <message>
        <source>1 pair</source>
        <translation>1 par</translation>
    </message>
    <message>
        <source>%1 pairs</source>
        <translation>%1 pares</translation>
    </message>
    <message>
        <source>problem: </source>
        <translation>problema: </translation>
    </message>
    <message>
        <source>No problems found.</source>
        <translation>Nenhum problema encontrado.</translation>
    </message>
    <message>
        <source>1 problem found.</source>
        <translation>1 problema encontrado.</translation>
    </message>
    <message>
        <source>%1 problems found.</source>
        <translation>%1 problemas encontrados.</translation>
    </message>
    <message>
        <source>entry %1: a character that KVTML cannot hold (a control character) was left out of its word or definition</source>
        <translation>item %1: um caractere que o KVTML não comporta (um caractere de controle) foi deixado de fora da palavra ou da definição</translation>
    </message>
    <message>
        <source>entry %1: a tab in its word or definition was written as a space</source>
        <translation>item %1: uma tabulação na palavra ou na definição foi gravada como espaço</translation>
    </message>
    <message>
        <source>%1 is already Windows-1252 text; nothing was changed.</source>
        <translation>%1 já é texto Windows-1252; nada foi alterado.</translation>
    </message>
    <message>
        <source>%1 holds characters that Windows-1252 cannot: %2; nothing was changed</source>
        <translation>%1 contém caracteres que o Windows-1252 não comporta: %2; nada foi alterado</translation>
    </message>
    <message>
        <source>Converted %1 to Windows-1252 text</source>
        <translation>%1 convertido em texto Windows-1252</translation>
    </message>
    <message>
        <source>convert rewrites a file in place; it does not read standard input</source>
        <translation>convert regrava um arquivo no próprio lugar; ele não lê a entrada padrão</translation>
    </message>
    <message>
        <source>%1 is already in the current format; nothing was changed.</source>
        <translation>%1 já está no formato atual; nada foi alterado.</translation>
    </message>
    <message>
        <source>converting %1 failed, and it was not changed: %2</source>
        <translation>a conversão de %1 falhou, e ele não foi alterado: %2</translation>
    </message>
    <message>
        <source>Converted %1 to the current format; the old file is kept in %2</source>
        <translation>%1 convertido para o formato atual; o arquivo antigo foi mantido em %2</translation>
    </message>
    <message>
        <source>print the header numbers and every entry as read</source>
        <translation>mostrar os números do cabeçalho e cada item como foi lido</translation>
    </message>
    <message>
        <source>print JSON</source>
        <translation>mostrar JSON</translation>
    </message>
    <message>
        <source>report problems a game meets: header numbers, too few words,
long words, words with nothing to guess (no letter, no digit),
texts longer than a list holds, duplicates, text that is not
Windows-1252</source>
        <translation>relata os problemas que um jogo encontra: números do cabeçalho,
poucas palavras, palavras longas, palavras sem nada para adivinhar
(nenhuma letra, nenhum algarismo), textos mais longos do que uma
lista comporta, repetições, texto que não é Windows-1252</translation>
    </message>
    <message>
        <source>print the list as UTF-8 lines &quot;word&lt;TAB&gt;definition&quot;; a tab
inside a word or definition is written as a space (with a
warning), since it would split the line on import. --kvtml
prints a KVTML 2 document instead: one translation, the
definitions as comments; a control character, which XML cannot
hold, is left out (with a warning)</source>
        <translation>mostra a lista como linhas UTF-8 &quot;palavra&lt;TAB&gt;definição&quot;; uma
tabulação dentro de uma palavra ou definição é gravada como espaço
(com um aviso), pois ela dividiria a linha na importação. --kvtml
mostra em vez disso um documento KVTML 2: uma tradução, as
definições como comentários; um caractere de controle, que o XML
não comporta, é deixado de fora (com um aviso)</translation>
    </message>
    <message>
        <source>print KVTML</source>
        <translation>mostrar KVTML</translation>
    </message>
    <message>
        <source>convert a list of the old fixed-record format in place, as the
game does, keeping the old file as the backup named below; a
file that is not an old list is refused and not changed.
--windows-1252 rewrites a list saved as UTF-8 in Windows-1252,
for older copies of the program, when that holds all its
characters (else it names those it cannot and changes nothing)</source>
        <translation>converte no próprio lugar uma lista do formato antigo de registros
fixos, como o jogo faz, mantendo o arquivo antigo como a cópia de
segurança indicada abaixo; um arquivo que não é uma lista antiga é
recusado e não é alterado. --windows-1252 regrava em Windows-1252
uma lista salva como UTF-8, para cópias mais antigas do programa,
quando ele comporta todos os caracteres dela (senão indica os que
não comporta e não altera nada)</translation>
    </message>
    <message>
        <source>rewrite a UTF-8 list in Windows-1252</source>
        <translation>regravar uma lista UTF-8 em Windows-1252</translation>
    </message>
    <message>
        <source>Usage: hangman-wordlist COMMAND [OPTIONS] ARGUMENTS

Reads, checks and writes Tamblor Hangman word lists (.DAT files). A FILE to read may be
&quot;-&quot; for standard input; only regular files are read by name.

Commands:
</source>
        <translation>Uso: hangman-wordlist COMMAND [OPTIONS] ARGUMENTS

Lê, verifica e grava listas de palavras do Tamblor Hangman (arquivos .DAT). Um FILE a
ler pode ser &quot;-&quot; para a entrada padrão; pelo nome só são lidos arquivos comuns.

Comandos:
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
        <translation>  --help                      mostra esta ajuda
  --version                   mostra a versão do programa

show, export e check nunca alteram um arquivo. Uma conversão mantém o arquivo
antigo como
%1
onde o jogo também o mantém; cada conversão substitui a cópia da anterior.

Código de saída:
  0  sucesso (check: nenhum problema encontrado)
  1  check encontrou problemas
  2  erro: argumentos inválidos, um arquivo que não pode ser lido ou gravado, ou
     um arquivo que não é uma lista de palavras
  3  o arquivo está no formato antigo de registros fixos e não foi alterado
</translation>
    </message>
    <message>
        <source>warning: %1</source>
        <translation>aviso: %1</translation>
    </message>
    <message>
        <source>note: %1</source>
        <translation>nota: %1</translation>
    </message>
    <message>
        <source>&quot;%1…&quot; (%2 characters)</source>
        <translation>&quot;%1…&quot; (%2 caracteres)</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot; (see hangman-wordlist --help)</source>
        <translation>comando desconhecido &quot;%1&quot; (veja hangman-wordlist --help)</translation>
    </message>
    <message>
        <source>unknown option %1 for %2 (see hangman-wordlist --help)</source>
        <translation>opção desconhecida %1 para %2 (veja hangman-wordlist --help)</translation>
    </message>
    <message>
        <source>usage: hangman-wordlist %1</source>
        <translation>uso: hangman-wordlist %1</translation>
    </message>
    <message>
        <source>%1: no such file</source>
        <translation>%1: arquivo inexistente</translation>
    </message>
    <message>
        <source>%1 is of the old fixed-record format and was not changed; &apos;hangman-wordlist convert&apos; converts it</source>
        <translation>%1 está no formato antigo de registros fixos e não foi alterado; &apos;hangman-wordlist convert&apos; o converte</translation>
    </message>
    <message>
        <source>%1 is a symbolic link to a file that does not exist; nothing was written</source>
        <translation>%1 é um link simbólico para um arquivo que não existe; nada foi gravado</translation>
    </message>
    <message>
        <source>unknown encoding %1: --encoding takes one of %2</source>
        <translation>codificação desconhecida %1: --encoding recebe uma de %2</translation>
    </message>
    <message>
        <source>--encoding tells how a table is encoded; %1 is a KVTML document, which says so itself</source>
        <translation>--encoding indica como uma tabela está codificada; %1 é um documento KVTML, que diz isso ele mesmo</translation>
    </message>
    <message>
        <source>%1 is not UTF-8 text; if it was saved in a legacy code page, name it with --encoding, as in --encoding %2</source>
        <translation>%1 não é texto UTF-8; se foi salvo em uma página de código antiga, indique-a com --encoding, como em --encoding %2</translation>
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
        <translation>grava LIST.DAT a partir de FILE, na ordem de FILE: uma tabela de
palavras e suas definições (texto separado por tabulações ou CSV
como as planilhas os salvam, em UTF-8, em UTF-16 com sua marca de
ordem de bytes, ou na página de código antiga que --encoding indica:
windows-1250 a 1258, ISO-8859-1 a 15; uma primeira linha com nomes
de colunas é deixada de fora), ou um documento KVTML (versão 2 ou
1), cujos itens dão o texto de uma tradução como palavra e seu
comentário como definição. As colunas são reconhecidas pelo
conteúdo; --separator tab, comma ou semicolon as indica.
--translation ID escolhe uma tradução KVTML (padrão: a primeira do
arquivo). Itens marcados como inativos e itens sem texto são
deixados de fora. Textos em qualquer alfabeto são mantidos: uma
lista que o Windows-1252 não comporta é gravada como UTF-8. Um
LIST.DAT existente só é substituído com --force; um link simbólico
que não leva a nenhum arquivo, nunca. Avisa sobre palavras
repetidas, palavras que o jogo nunca joga, e aspas, que uma lista
guarda como apóstrofos</translation>
    </message>
    <message>
        <source>the legacy code page of a table</source>
        <translation>a página de código antiga de uma tabela</translation>
    </message>
    <message>
        <source>E</source>
        <translation>E</translation>
    </message>
    <message>
        <source>%1, %2 (set for the list)</source>
        <translation>%1, %2 (definido para a lista)</translation>
    </message>
    <message>
        <source>%1, %2 (told by its letters)</source>
        <translation>%1, %2 (deduzido pelas letras)</translation>
    </message>
    <message>
        <source>%1, %2 (the desktop&apos;s)</source>
        <translation>%1, %2 (o da área de trabalho)</translation>
    </message>
    <message>
        <source>Language: %1</source>
        <translation>Idioma: %1</translation>
    </message>
</context>
<context>
    <name>WordPanel</name>
    <message>
        <source>Word</source>
        <extracomment>The word on the board being guessed, letter by letter.</extracomment>
        <translation>Palavra</translation>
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
