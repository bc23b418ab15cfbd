<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>Desktop</name>
    <message>
        <source>Snake Game</source>
        <extracomment>Desktop menu: the kind of program.</extracomment>
        <translation>Gra w węża</translation>
    </message>
    <message>
        <source>Steer a hungry snake through sixteen walled levels</source>
        <extracomment>Desktop menu and software centre: one line about the game.</extracomment>
        <translation>Prowadź głodnego węża przez szesnaście otoczonych murami poziomów</translation>
    </message>
    <message>
        <source>snake;arcade;apples;</source>
        <extracomment>Desktop menu search words, each ending with a semicolon.</extracomment>
        <translation>wąż;arcade;jabłka;</translation>
    </message>
    <message>
        <source>Tarvo2 is a snake arcade game. Steer the snake with the arrow keys, eat the apples to grow longer and faster, and leave each level through its exit once enough apples are eaten. Stones, fences, walls, bricks and the snake&apos;s own body are fatal.</source>
        <translation>Tarvo2 to zręcznościowa gra w węża. Steruj wężem za pomocą strzałek, zjadaj jabłka, aby rosnąć i przyspieszać, i opuść każdy poziom przez jego wyjście, gdy zjesz dość jabłek. Kamienie, płoty, mury, cegły i własne ciało węża są śmiertelne.</translation>
    </message>
    <message>
        <source>Sixteen fixed levels, each with its own walls, speed, apple goal and time limit</source>
        <translation>Szesnaście stałych poziomów, każdy z własnymi murami, szybkością, celem jabłek i limitem czasu</translation>
    </message>
    <message>
        <source>A training game on a random board with as many stones and apples as you choose</source>
        <translation>Gra treningowa na losowej planszy z dowolną liczbą kamieni i jabłek</translation>
    </message>
    <message>
        <source>Letter bonus squares and mushrooms that come and go on a clock</source>
        <translation>Pola bonusowe z literami i grzyby, które pojawiają się i znikają z czasem</translation>
    </message>
    <message>
        <source>Extra lives at 5000, 10000 and 16000 points</source>
        <translation>Dodatkowe życia przy 5000, 10000 i 16000 punktach</translation>
    </message>
    <message>
        <source>A top-ten table of the best scores</source>
        <translation>Tabela dziesięciu najlepszych wyników</translation>
    </message>
    <message>
        <source>A level in play</source>
        <extracomment>Software centre: the caption of a screenshot.</extracomment>
        <translation>Poziom w trakcie gry</translation>
    </message>
</context>
<context>
    <name>GameSession</name>
    <message>
        <source>The chosen pack of levels cannot be read any more. New games play the game&apos;s own levels.</source>
        <translation>Wybranego pakietu poziomów nie można już odczytać. Nowe gry używają poziomów gry.</translation>
    </message>
</context>
<context>
    <name>KeyGuide</name>
    <message>
        <source>In the game:</source>
        <translation>W grze:</translation>
    </message>
    <message>
        <source>In every window:</source>
        <translation>W każdym oknie:</translation>
    </message>
    <message>
        <source>While watching a replay:</source>
        <translation>Podczas oglądania powtórki:</translation>
    </message>
    <message>
        <source>With a pad:</source>
        <translation>Z padem:</translation>
    </message>
    <message>
        <source>Your extra keys:</source>
        <translation>Twoje dodatkowe klawisze:</translation>
    </message>
    <message>
        <source>Keys and controls</source>
        <translation>Klawisze i sterowanie</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is a key or a pad&apos;s button, %2 what it does or the extra key of a command (&quot;Up: W&quot;).</extracomment>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>LevelEditor</name>
    <message>
        <source>The level has no start snake.</source>
        <translation>Poziom nie ma węża startowego.</translation>
    </message>
    <message>
        <source>The snake meets a wall, a stone or the edge within four cells of its start (column %1, row %2).</source>
        <extracomment>%1 and %2 are the column and row of the cell.</extracomment>
        <translation>Wąż trafia na mur, kamień lub krawędź w odległości do czterech pól od startu (kolumna %1, wiersz %2).</translation>
    </message>
    <message>
        <source>The goal asks for %1 apples, but there are never more than %2.</source>
        <extracomment>%1 the apples the goal asks for, %2 the most there ever are.</extracomment>
        <translation>Cel wymaga %1 jabłek, ale nigdy nie ma ich więcej niż %2.</translation>
    </message>
    <message>
        <source>The snake cannot reach the apple at column %1, row %2.</source>
        <translation>Wąż nie może dotrzeć do jabłka w kolumnie %1, wierszu %2.</translation>
    </message>
    <message>
        <source>The snake cannot reach any place where the exit opens.</source>
        <translation>Wąż nie może dotrzeć do żadnego miejsca, w którym otwiera się wyjście.</translation>
    </message>
    <message>
        <source>Fixed cells drawn</source>
        <translation>Narysowane stałe pola</translation>
    </message>
    <message>
        <source>%1 random stones</source>
        <translation>Losowe kamienie: %1</translation>
    </message>
    <message>
        <source>%1 random apples</source>
        <translation>Losowe jabłka: %1</translation>
    </message>
    <message>
        <source>Ring style %1</source>
        <translation>Styl obramowania %1</translation>
    </message>
    <message>
        <source>Start snake cut to %1</source>
        <translation>Wąż startowy skrócony do %1</translation>
    </message>
    <message>
        <source>Start snake drawn again</source>
        <translation>Wąż startowy narysowany ponownie</translation>
    </message>
    <message>
        <source>Level editor</source>
        <translation>Edytor poziomów</translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>Poziomy</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplikuj</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>W górę</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>W dół</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Poziom</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>Kroki</translation>
    </message>
    <message>
        <source>Pack</source>
        <translation>Pakiet</translation>
    </message>
    <message>
        <source>Play (F5)</source>
        <translation>Graj (F5)</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Eksportuj...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Pióro</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linia</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Prostokąt</translation>
    </message>
    <message>
        <source>Start snake</source>
        <translation>Wąż startowy</translation>
    </message>
    <message>
        <source>Change a number</source>
        <translation>Zmień liczbę</translation>
    </message>
    <message>
        <source>Change a rule</source>
        <translation>Zmień regułę</translation>
    </message>
    <message>
        <source>Name the level</source>
        <translation>Nazwij poziom</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Move interval (ms)</source>
        <translation>Odstęp między ruchami (ms)</translation>
    </message>
    <message>
        <source>Speed step (ms an apple)</source>
        <translation>Przyspieszenie (ms na jabłko)</translation>
    </message>
    <message>
        <source>Apple score</source>
        <translation>Punkty za jabłko</translation>
    </message>
    <message>
        <source>An eaten apple comes back</source>
        <translation>Zjedzone jabłko wraca</translation>
    </message>
    <message>
        <source>Apples that open the exit</source>
        <translation>Jabłka otwierające wyjście</translation>
    </message>
    <message>
        <source>Change the goal</source>
        <translation>Zmień cel</translation>
    </message>
    <message>
        <source>Goal</source>
        <translation>Cel</translation>
    </message>
    <message>
        <source>blank</source>
        <translation>nic</translation>
    </message>
    <message>
        <source>Goal counter shows</source>
        <translation>Licznik celu pokazuje</translation>
    </message>
    <message>
        <source>none</source>
        <translation>brak</translation>
    </message>
    <message>
        <source>Time limit (clock ticks)</source>
        <translation>Limit czasu (takty zegara)</translation>
    </message>
    <message>
        <source>Ticks before the first bonus square</source>
        <translation>Takty do pierwszego pola bonusowego</translation>
    </message>
    <message>
        <source>Exit also opens at this score (0: no)</source>
        <translation>Wyjście otwiera się też przy tym wyniku (0: nie)</translation>
    </message>
    <message>
        <source>No bonus squares nor mushrooms</source>
        <translation>Bez pól bonusowych i grzybów</translation>
    </message>
    <message>
        <source>The exit is drawn on the board</source>
        <translation>Wyjście jest narysowane na planszy</translation>
    </message>
    <message>
        <source>The N square never comes</source>
        <translation>Pole N nigdy się nie pojawia</translation>
    </message>
    <message>
        <source>The T square never comes</source>
        <translation>Pole T nigdy się nie pojawia</translation>
    </message>
    <message>
        <source>up</source>
        <translation>w górę</translation>
    </message>
    <message>
        <source>right</source>
        <translation>w prawo</translation>
    </message>
    <message>
        <source>down</source>
        <translation>w dół</translation>
    </message>
    <message>
        <source>left</source>
        <translation>w lewo</translation>
    </message>
    <message>
        <source>The start snake would leave the board.</source>
        <translation>Wąż startowy wyszedłby poza planszę.</translation>
    </message>
    <message>
        <source>Change the start snake</source>
        <translation>Zmień węża startowego</translation>
    </message>
    <message>
        <source>Start heading</source>
        <translation>Kierunek startowy</translation>
    </message>
    <message>
        <source>Start length</source>
        <translation>Długość startowa</translation>
    </message>
    <message>
        <source>The board is built in this order: fixed cells you draw, and stones and apples that fall at random each time the level starts. Later steps draw over earlier ones. The framed cells are those of the chosen drawing.</source>
        <translation>Plansza powstaje w tej kolejności: stałe pola, które rysujesz, oraz kamienie i jabłka, które spadają losowo przy każdym starcie poziomu. Późniejsze kroki rysują na wcześniejszych. Pola w ramkach należą do wybranego rysunku.</translation>
    </message>
    <message>
        <source>Change a step</source>
        <translation>Zmień krok</translation>
    </message>
    <message>
        <source>Add a step</source>
        <translation>Dodaj krok</translation>
    </message>
    <message>
        <source>+ Drawing</source>
        <translation>+ Rysunek</translation>
    </message>
    <message>
        <source>+ Stones</source>
        <translation>+ Kamienie</translation>
    </message>
    <message>
        <source>+ Apples</source>
        <translation>+ Jabłka</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Remove a step</source>
        <translation>Usuń krok</translation>
    </message>
    <message>
        <source>Change the pack</source>
        <translation>Zmień pakiet</translation>
    </message>
    <message>
        <source>Pack name</source>
        <translation>Nazwa pakietu</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Autor</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Opis</translation>
    </message>
    <message>
        <source>(no name)</source>
        <translation>(bez nazwy)</translation>
    </message>
    <message>
        <source>Place the start snake</source>
        <translation>Umieść węża startowego</translation>
    </message>
    <message>
        <source>Choose a drawing step to draw into.</source>
        <translation>Wybierz krok rysunku, na którym chcesz rysować.</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Rysuj</translation>
    </message>
    <message>
        <source>Add a level</source>
        <translation>Dodaj poziom</translation>
    </message>
    <message>
        <source>Duplicate a level</source>
        <translation>Duplikuj poziom</translation>
    </message>
    <message>
        <source>Delete a level</source>
        <translation>Usuń poziom</translation>
    </message>
    <message>
        <source>Move a level</source>
        <translation>Przenieś poziom</translation>
    </message>
    <message>
        <source>This level cannot be played yet: %1</source>
        <translation>W ten poziom nie można jeszcze grać: %1</translation>
    </message>
    <message>
        <source>Clear the level</source>
        <translation>Oznacz poziom jako ukończony</translation>
    </message>
    <message>
        <source>Level cleared: its game is kept with it.</source>
        <translation>Poziom ukończony: jego gra zostaje zapisana razem z nim.</translation>
    </message>
    <message>
        <source>The pack could not be saved. Nothing you drew is lost: save again, or export it elsewhere.</source>
        <translation>Nie udało się zapisać pakietu. Nic z tego, co narysowano, nie przepadło: zapisz ponownie albo wyeksportuj go gdzie indziej.</translation>
    </message>
    <message>
        <source>Saved.</source>
        <translation>Zapisano.</translation>
    </message>
    <message>
        <source>These levels have not been cleared in a test play: %1. Export the pack anyway?</source>
        <translation>Tych poziomów nie ukończono w grze testowej: %1. Mimo to wyeksportować pakiet?</translation>
    </message>
    <message>
        <source>The file could not be written.</source>
        <translation>Nie udało się zapisać pliku.</translation>
    </message>
    <message>
        <source>Save the changes to the pack?</source>
        <translation>Zapisać zmiany w pakiecie?</translation>
    </message>
    <message>
        <source>Test play: level %1</source>
        <extracomment>%1 is the level&apos;s number in its pack.</extracomment>
        <translation>Gra testowa: poziom %1</translation>
    </message>
    <message>
        <source>The level editor was closed before the pack %1 was saved. Take back what was drawn?</source>
        <translation>Edytor poziomów został zamknięty, zanim zapisano pakiet %1. Przywrócić to, co narysowano?</translation>
    </message>
    <message>
        <source>Box exit</source>
        <translation>Wyjście w skrzyni</translation>
    </message>
    <message>
        <source>Door</source>
        <translation>Drzwi</translation>
    </message>
    <message>
        <source>The box exit opens inside the fence, with at most four doors; place it first.</source>
        <translation>Wyjście w skrzyni otwiera się wewnątrz płotu, z najwyżej czterema drzwiami; najpierw je umieść.</translation>
    </message>
    <message>
        <source>Change the box exit</source>
        <translation>Zmień wyjście w skrzyni</translation>
    </message>
    <message>
        <source>Move a step</source>
        <translation>Przesuń krok</translation>
    </message>
</context>
<context>
    <name>Pad</name>
    <message>
        <source>Pad connected: %1</source>
        <extracomment>%1 is the pad&apos;s name as the pad gives it (&quot;Xbox 360 Controller&quot;).</extracomment>
        <translation>Pad podłączony: %1</translation>
    </message>
    <message>
        <source>Pad disconnected: %1</source>
        <translation>Pad odłączony: %1</translation>
    </message>
    <message>
        <source>steer, move</source>
        <translation>skręt, ruch</translation>
    </message>
    <message>
        <source>play again, OK</source>
        <translation>jeszcze raz, OK</translation>
    </message>
    <message>
        <source>back</source>
        <translation>wstecz</translation>
    </message>
    <message>
        <source>new game</source>
        <translation>nowa gra</translation>
    </message>
    <message>
        <source>training</source>
        <translation>trening</translation>
    </message>
    <message>
        <source>pause</source>
        <translation>pauza</translation>
    </message>
    <message>
        <source>quit</source>
        <translation>wyjście</translation>
    </message>
    <message>
        <source>zoom out</source>
        <translation>pomniejsz</translation>
    </message>
    <message>
        <source>zoom in</source>
        <translation>powiększ</translation>
    </message>
    <message>
        <source>help</source>
        <translation>pomoc</translation>
    </message>
    <message>
        <source>D-pad, left stick</source>
        <translation>krzyżak, lewa gałka</translation>
    </message>
    <message>
        <source>top ten, watch a game</source>
        <translation>top 10, powtórka</translation>
    </message>
    <message>
        <source>options, next level</source>
        <translation>opcje, nast. poziom</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>version %1</source>
        <extracomment>The version line of the title picture, 243 x 20 pixels; %1 is the version number.</extracomment>
        <translation>wersja %1</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>The OK button&apos;s picture: the word between angle marks, 28 x 16 pixels.</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>New GAME</source>
        <extracomment>Menu button, 81 x 16 pixels.</extracomment>
        <translation>Nowa GRA</translation>
    </message>
    <message>
        <source>TRAINING</source>
        <extracomment>Menu button, 86 x 16 pixels.</extracomment>
        <translation>TRENING</translation>
    </message>
    <message>
        <source>Options</source>
        <extracomment>Menu button, 60 x 16 pixels.</extracomment>
        <translation>Opcje</translation>
    </message>
    <message>
        <source>Top Ten</source>
        <extracomment>Menu button, 69 x 16 pixels.</extracomment>
        <translation>Top 10</translation>
    </message>
    <message>
        <source>HELP</source>
        <extracomment>Menu button, 40 x 16 pixels.</extracomment>
        <translation>POMOC</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>Menu button, 40 x 16 pixels.</extracomment>
        <translation>Wyjdź</translation>
    </message>
    <message>
        <source>Score</source>
        <extracomment>Status panel picture, 44 x 19 pixels.</extracomment>
        <translation>Wynik</translation>
    </message>
    <message>
        <source>Level</source>
        <extracomment>Status panel picture, 44 x 19 pixels.</extracomment>
        <translation>Poziom</translation>
    </message>
    <message>
        <source>Top Scores</source>
        <extracomment>Banner of the top-ten window, 148 x 30 pixels.</extracomment>
        <translation>Rekordy</translation>
    </message>
    <message>
        <source>Game Complete !</source>
        <extracomment>Banner of the game-complete window, 403 x 61 pixels.</extracomment>
        <translation>Gra ukończona !</translation>
    </message>
    <message>
        <source>EXIT</source>
        <extracomment>The exit plate on the board: a word in capitals across two cells of 20 x 20 pixels, split in two between its letters where the cells meet.</extracomment>
        <translation>WYJŚCIE</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Tak</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nie</translation>
    </message>
</context>
<context>
    <name>SaveFailure</name>
    <message>
        <source>the folder %1 is read-only.</source>
        <translation>folder %1 jest tylko do odczytu.</translation>
    </message>
    <message>
        <source>the file %1 is write-protected.</source>
        <translation>plik %1 jest chroniony przed zapisem.</translation>
    </message>
    <message>
        <source>%1 is not an ordinary file.</source>
        <translation>%1 nie jest zwykłym plikiem.</translation>
    </message>
    <message>
        <source>%1 is a link to a place that does not exist.</source>
        <translation>%1 to dowiązanie do miejsca, które nie istnieje.</translation>
    </message>
    <message>
        <source>the folder %1 does not exist.</source>
        <translation>folder %1 nie istnieje.</translation>
    </message>
    <message>
        <source>the file %1 has been removed.</source>
        <translation>plik %1 został usunięty.</translation>
    </message>
    <message>
        <source>the disk is full.</source>
        <translation>dysk jest pełny.</translation>
    </message>
    <message>
        <source>%1 could not be written (%2).</source>
        <extracomment>%2 is the system&apos;s own words for the error, in English.</extracomment>
        <translation>nie udało się zapisać %1 (%2).</translation>
    </message>
    <message>
        <source>%1 could not be written.</source>
        <translation>nie udało się zapisać %1.</translation>
    </message>
    <message>
        <source>Your score could not be saved: %1 The table keeps it until you close the game.</source>
        <extracomment>%1 is the reason, the end of a sentence (&quot;the disk is full.&quot;).</extracomment>
        <translation>Nie udało się zapisać twojego wyniku: %1 Tabela pamięta go, dopóki nie zamkniesz gry.</translation>
    </message>
    <message>
        <source>Your options could not be saved: %1 They stay as you chose them until you close the game.</source>
        <extracomment>%1 is the reason, the end of a sentence (&quot;the disk is full.&quot;).</extracomment>
        <translation>Nie udało się zapisać twoich opcji: %1 Zostają tak, jak je ustawiono, dopóki nie zamkniesz gry.</translation>
    </message>
    <message>
        <source>Your zoom and key choices could not be saved: %1 They stay as you chose them until you close the game.</source>
        <extracomment>%1 is the reason, the end of a sentence (&quot;the disk is full.&quot;).</extracomment>
        <translation>Nie udało się zapisać twojego wyboru powiększenia i klawiszy: %1 Zostaje taki, jak go ustawiono, dopóki nie zamkniesz gry.</translation>
    </message>
    <message>
        <source>Your score waits to be saved: another program is using %1. It is saved as soon as that program lets go of the file.</source>
        <extracomment>%1 is the score file&apos;s path.</extracomment>
        <translation>Twój wynik czeka na zapisanie: inny program używa pliku %1. Zostanie zapisany, gdy tylko ten program zwolni plik.</translation>
    </message>
    <message>
        <source>Your score has been saved.</source>
        <translation>Twój wynik został zapisany.</translation>
    </message>
    <message>
        <source>The replay of this game could not be saved: %1 The game goes on as before.</source>
        <extracomment>%1 is the reason, the end of a sentence (&quot;the disk is full.&quot;).</extracomment>
        <translation>Nie udało się zapisać powtórki tej gry: %1 Gra toczy się dalej jak wcześniej.</translation>
    </message>
    <message>
        <source>Your score still waits to be saved: another program is using %1. It is kept, and saved the next time Tarvo2 starts.</source>
        <extracomment>%1 is the score file&apos;s path.</extracomment>
        <translation>Twój wynik wciąż czeka na zapisanie: inny program używa pliku %1. Zostanie zachowany i zapisany przy następnym uruchomieniu Tarvo2.</translation>
    </message>
    <message>
        <source>The score that waited when Tarvo2 last ended has been saved in the top ten.</source>
        <translation>Wynik, który czekał przy ostatnim zamknięciu Tarvo2, został zapisany na liście najlepszych.</translation>
    </message>
</context>
<context>
    <name>StatusPanel</name>
    <message>
        <source>Tr</source>
        <extracomment>The level counter of a training game: two letters, short for Training.</extracomment>
        <translation>Tr</translation>
    </message>
</context>
<context>
    <name>SteeringKeys</name>
    <message>
        <source>F1 and 1 start a new game</source>
        <translation>F1 i 1 zaczynają nową grę</translation>
    </message>
    <message>
        <source>F2 and 2 start a training game</source>
        <translation>F2 i 2 zaczynają trening</translation>
    </message>
    <message>
        <source>F3 and 3 open the options</source>
        <translation>F3 i 3 otwierają opcje</translation>
    </message>
    <message>
        <source>F4 and 4 show the top ten</source>
        <translation>F4 i 4 pokazują najlepszą dziesiątkę</translation>
    </message>
    <message>
        <source>F5 and 5 show the help</source>
        <translation>F5 i 5 pokazują pomoc</translation>
    </message>
    <message>
        <source>F6, 6 and Esc ask to quit</source>
        <translation>F6, 6 i Esc pytają o wyjście</translation>
    </message>
    <message>
        <source>P and Pause pause the game</source>
        <translation>P i Pause pauzują grę</translation>
    </message>
    <message>
        <source>Enter and Space start a new game after a finished one</source>
        <translation>Enter i spacja zaczynają nową grę po skończonej</translation>
    </message>
    <message>
        <source>the Up arrow and keypad 8 steer up</source>
        <translation>strzałka w górę i Num 8 kierują w górę</translation>
    </message>
    <message>
        <source>the Right arrow and keypad 6 steer right</source>
        <translation>strzałka w prawo i Num 6 kierują w prawo</translation>
    </message>
    <message>
        <source>the Down arrow and keypad 2 steer down</source>
        <translation>strzałka w dół i Num 2 kierują w dół</translation>
    </message>
    <message>
        <source>the Left arrow and keypad 4 steer left</source>
        <translation>strzałka w lewo i Num 4 kierują w lewo</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Góra</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Prawo</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Dół</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Lewo</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauza</translation>
    </message>
    <message>
        <source>That key</source>
        <extracomment>Stands for a key without a name in &quot;%1 cannot be chosen: ...&quot;.</extracomment>
        <translation>tego klawisza</translation>
    </message>
    <message>
        <source>%1 cannot be chosen: %2.</source>
        <extracomment>%1 is the key (&quot;F1&quot;, &quot;That key&quot;), %2 what the key already does (&quot;F1 and 1 start a new game&quot;).</extracomment>
        <translation>Nie można wybrać %1: %2.</translation>
    </message>
    <message>
        <source>That key cannot be chosen.</source>
        <translation>Nie można wybrać tego klawisza.</translation>
    </message>
    <message>
        <source>%1 cannot be chosen: it is already the key for %2.</source>
        <extracomment>%1 is the key, %2 the command it already serves: Up, Right, Down, Left or Pause.</extracomment>
        <translation>Nie można wybrać %1: to już klawisz polecenia %2.</translation>
    </message>
    <message>
        <source>F11 switches full screen</source>
        <translation>F11 przełącza pełny ekran</translation>
    </message>
    <message>
        <source>Ctrl with Plus, Minus, Equals or 0 changes the zoom</source>
        <translation>Ctrl z plusem, minusem, znakiem równości lub 0 zmienia powiększenie</translation>
    </message>
    <message>
        <source>F8 shows the replays</source>
        <translation>F8 pokazuje powtórki</translation>
    </message>
    <message>
        <source>F9 shows the levels</source>
        <translation>F9 pokazuje poziomy</translation>
    </message>
    <message>
        <source>F7 lists your games</source>
        <translation>F7 pokazuje twoje gry</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>More INFO</source>
        <translation>Więcej INFO</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O grze</translation>
    </message>
    <message>
        <source>Tarvo2 team</source>
        <translation>Zespół Tarvo2</translation>
    </message>
    <message>
        <source>March 2001 year.</source>
        <translation>Marzec 2001 r.</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Quit</source>
        <translation>Wyjście</translation>
    </message>
    <message>
        <source>Do You Want to Quit?</source>
        <translation>Na pewno chcesz wyjść?</translation>
    </message>
</context>
<context>
    <name>TKeysForm</name>
    <message>
        <source>Up</source>
        <translation>Góra</translation>
    </message>
    <message>
        <source>Up arrow, keypad 8</source>
        <translation>Strzałka w górę, Num 8</translation>
    </message>
    <message>
        <source>Press the key for Up.</source>
        <translation>Naciśnij klawisz ruchu w górę.</translation>
    </message>
    <message>
        <source>%1 now steers up.</source>
        <translation>%1 kieruje teraz w górę.</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Prawo</translation>
    </message>
    <message>
        <source>Right arrow, keypad 6</source>
        <translation>Strzałka w prawo, Num 6</translation>
    </message>
    <message>
        <source>Press the key for Right.</source>
        <translation>Naciśnij klawisz ruchu w prawo.</translation>
    </message>
    <message>
        <source>%1 now steers right.</source>
        <translation>%1 kieruje teraz w prawo.</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Dół</translation>
    </message>
    <message>
        <source>Down arrow, keypad 2</source>
        <translation>Strzałka w dół, Num 2</translation>
    </message>
    <message>
        <source>Press the key for Down.</source>
        <translation>Naciśnij klawisz ruchu w dół.</translation>
    </message>
    <message>
        <source>%1 now steers down.</source>
        <translation>%1 kieruje teraz w dół.</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Lewo</translation>
    </message>
    <message>
        <source>Left arrow, keypad 4</source>
        <translation>Strzałka w lewo, Num 4</translation>
    </message>
    <message>
        <source>Press the key for Left.</source>
        <translation>Naciśnij klawisz ruchu w lewo.</translation>
    </message>
    <message>
        <source>%1 now steers left.</source>
        <translation>%1 kieruje teraz w lewo.</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauza</translation>
    </message>
    <message>
        <source>P, Pause</source>
        <translation>P, Pause</translation>
    </message>
    <message>
        <source>Press the key for Pause.</source>
        <translation>Naciśnij klawisz pauzy.</translation>
    </message>
    <message>
        <source>%1 now pauses.</source>
        <translation>%1 pauzuje teraz grę.</translation>
    </message>
    <message>
        <source>Click a key button, then press the key. Keys count by their place on the keyboard.</source>
        <translation>Kliknij przycisk, a potem naciśnij klawisz. Liczy się jego miejsce na klawiaturze.</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Klawisze</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Akcja</translation>
    </message>
    <message>
        <source>Fixed keys</source>
        <translation>Stałe klawisze</translation>
    </message>
    <message>
        <source>Your key</source>
        <translation>Twój klawisz</translation>
    </message>
    <message>
        <source>WASD</source>
        <translation>WASD</translation>
    </message>
    <message>
        <source>No extra keys</source>
        <translation>Wyczyść</translation>
    </message>
    <message>
        <source>Press a key</source>
        <translation>Naciśnij</translation>
    </message>
    <message>
        <source>%1 The key stays as it was.</source>
        <extracomment>%1 is why the key was refused, a whole sentence.</extracomment>
        <translation>%1 Klawisz się nie zmienia.</translation>
    </message>
    <message>
        <source>W, A, S and D steer.</source>
        <translation>W, A, S i D sterują.</translation>
    </message>
    <message>
        <source>Only the fixed keys steer and pause.</source>
        <translation>Tylko stałe klawisze sterują i pauzują.</translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>A key button&apos;s text when the command has no extra key.</extracomment>
        <translation>brak</translation>
    </message>
    <message>
        <source>D-pad or stick up</source>
        <translation>krzyżak/gałka w górę</translation>
    </message>
    <message>
        <source>D-pad or stick right</source>
        <translation>krzyżak/gałka w prawo</translation>
    </message>
    <message>
        <source>D-pad or stick down</source>
        <translation>krzyżak/gałka w dół</translation>
    </message>
    <message>
        <source>D-pad or stick left</source>
        <translation>krzyżak/gałka w lewo</translation>
    </message>
    <message>
        <source>Pad</source>
        <translation>Pad</translation>
    </message>
    <message>
        <source>Pad: %1</source>
        <extracomment>%1 is the connected pad&apos;s name as it gives it, or the names of two.</extracomment>
        <translation>Pad: %1</translation>
    </message>
</context>
<context>
    <name>TLevelsForm</name>
    <message>
        <source>The file is too large for a pack of levels.</source>
        <translation>Plik jest za duży na pakiet poziomów.</translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation>Nie można odczytać pliku.</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Wiersz %1: %2</translation>
    </message>
    <message>
        <source>Packs of levels (*.tarvo2-levels)</source>
        <translation>Pakiety poziomów (*.tarvo2-levels)</translation>
    </message>
    <message>
        <source>Export a pack of levels</source>
        <translation>Eksportuj pakiet poziomów</translation>
    </message>
    <message>
        <source>Import a pack of levels</source>
        <translation>Importuj pakiet poziomów</translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>Poziomy</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Autor</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Rekord</translation>
    </message>
    <message>
        <source>Start at level:</source>
        <translation>Zacznij od poziomu:</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Graj</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>Importuj...</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Eksportuj...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Add the pack &quot;%1&quot; by %2, %3 levels?</source>
        <translation>Dodać pakiet „%1” autorstwa %2, poziomów: %3?</translation>
    </message>
    <message>
        <source>%1 is not a pack of levels. %2</source>
        <translation>%1 nie jest pakietem poziomów. %2</translation>
    </message>
    <message>
        <source>The pack &quot;%1&quot; is already there. Replace it with this one?</source>
        <translation>Pakiet „%1” już jest. Zastąpić go tym?</translation>
    </message>
    <message>
        <source>Added: %1</source>
        <translation>Dodano: %1</translation>
    </message>
    <message>
        <source>This pack has the id of the game&apos;s own levels and cannot be added.</source>
        <translation>Ten pakiet ma identyfikator poziomów gry i nie można go dodać.</translation>
    </message>
    <message>
        <source>The pack could not be kept in %1.</source>
        <translation>Nie udało się zapisać pakietu w %1.</translation>
    </message>
    <message>
        <source>%1 could not be written.</source>
        <translation>Nie udało się zapisać %1.</translation>
    </message>
    <message>
        <source>Exported to %1</source>
        <translation>Wyeksportowano do %1</translation>
    </message>
    <message>
        <source>Delete the pack &quot;%1&quot;?</source>
        <translation>Usunąć pakiet „%1”?</translation>
    </message>
    <message>
        <source>Delete the file %1? It is not a pack of levels.</source>
        <translation>Usunąć plik %1? Nie jest pakietem poziomów.</translation>
    </message>
    <message>
        <source>New pack...</source>
        <translation>Nowy pakiet...</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Edytuj...</translation>
    </message>
    <message>
        <source>Level %1 of this pack cannot be played through yet: mend it in the editor first.</source>
        <translation>Poziomu %1 z tego pakietu nie da się jeszcze przejść: najpierw popraw go w edytorze.</translation>
    </message>
    <message>
        <source>Every level of this pack is cleared.</source>
        <translation>Wszystkie poziomy tego pakietu są ukończone.</translation>
    </message>
    <message>
        <source>Levels cleared: %1 of %2.</source>
        <extracomment>%1 levels of %2 have a clear: a game that completes them.</extracomment>
        <translation>Ukończone poziomy: %1 z %2.</translation>
    </message>
    <message>
        <source>Start the new pack as a copy of the game&apos;s own sixteen levels? (No: one empty level.)</source>
        <translation>Zacząć nowy pakiet jako kopię szesnastu poziomów gry? (Nie: jeden pusty poziom.)</translation>
    </message>
    <message>
        <source>My levels</source>
        <translation>Moje poziomy</translation>
    </message>
</context>
<context>
    <name>Tgame_compl</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Game Complete!</source>
        <translation>Gra ukończona!</translation>
    </message>
</context>
<context>
    <name>Thelpform</name>
    <message>
        <source>In this game, your aim is to guide your snake around the game 
board, eating all the apples while avoiding stones, the fence, 
the walls and your own tail! It&apos;s easy to negotiate the twists 
and turns when you&apos;re short and starving, but with each apple 
you eat your length and speed increases. The game has two 
modes: Normal and Training.  Normal Mode consists of 16 
levels. Each level is more difficult: The number of apples 
increases, new obstacles appear, and the play area gets 
smaller.  Watch out for the Bonus Squares - small squares with 
symbols on them. They can be useful, harmful, or fun. Eat the 
mushrooms, too.</source>
        <translation>W tej grze prowadzisz węża po planszy i zjadasz wszystkie 
jabłka, omijając kamienie, płot, mury i własny ogon! Gdy 
jesteś krótki i głodny, łatwo pokonujesz zakręty, ale z każdym 
zjedzonym jabłkiem rośniesz i przyspieszasz. Gra ma dwa 
tryby: Normalny i Trening.  Tryb Normalny ma 16 poziomów. 
Każdy poziom jest trudniejszy: jabłek jest więcej, pojawiają 
się nowe przeszkody, a pole gry się kurczy.  Uważaj na pola 
bonusowe - małe kwadraty z symbolami. Mogą być przydatne, 
szkodliwe albo zabawne. Zjadaj też grzyby.</translation>
    </message>
    <message>
        <source>Bonus:</source>
        <translation>Bonusy:</translation>
    </message>
    <message>
        <source>B : Add Score</source>
        <translation>B : Dodatkowe punkty</translation>
    </message>
    <message>
        <source>S : Decrease Snake Speed</source>
        <translation>S : Wąż zwalnia</translation>
    </message>
    <message>
        <source>L : Decrease Snake Tail Length</source>
        <translation>L : Ogon się skraca</translation>
    </message>
    <message>
        <source>N : Go To Next Level</source>
        <translation>N : Następny poziom</translation>
    </message>
    <message>
        <source>D : Death (Don&apos;t eat it!)</source>
        <translation>D : Śmierć (nie jedz tego!)</translation>
    </message>
    <message>
        <source>T : Time-Bonus</source>
        <translation>T : Bonus czasu</translation>
    </message>
    <message>
        <source>? : Surprise!</source>
        <translation>? : Niespodzianka!</translation>
    </message>
    <message>
        <source>In Option menu you can change Start level, adjust difficulty of 
training game - select number of stones and apples.</source>
        <translation>W menu Opcje zmienisz poziom startowy i trudność treningu - 
wybierzesz liczbę kamieni i jabłek.</translation>
    </message>
    <message>
        <source>Control:</source>
        <translation>Sterowanie:</translation>
    </message>
    <message>
        <source>Move: Arrow keys</source>
        <translation>Ruch: strzałki</translation>
    </message>
    <message>
        <source>F1 : Start New Game</source>
        <translation>F1 : Nowa gra</translation>
    </message>
    <message>
        <source>F2 : Training</source>
        <translation>F2 : Trening</translation>
    </message>
    <message>
        <source>F3 : Options Menu</source>
        <translation>F3 : Opcje</translation>
    </message>
    <message>
        <source>F4 : Top Ten Table</source>
        <translation>F4 : Najlepsza dziesiątka</translation>
    </message>
    <message>
        <source>F5 : Help</source>
        <translation>F5 : Pomoc</translation>
    </message>
    <message>
        <source>F6 : Exit</source>
        <translation>F6 : Wyjście</translation>
    </message>
    <message>
        <source>P : pause </source>
        <translation>P : pauza </translation>
    </message>
    <message>
        <source>System requirements: Windows 95/98/ME/NT/2000; SVGA 
graphic adapter with 
16-bit or 24-bit color; and 2Mb of hard disk space.</source>
        <translation>Wymagania: Windows 95/98/ME/NT/2000; karta graficzna 
SVGA z 
kolorem 16- lub 24-bitowym; i 2 MB miejsca na dysku.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
</context>
<context>
    <name>Toptions_form</name>
    <message>
        <source>New Game Start from</source>
        <translation>Nowa gra od</translation>
    </message>
    <message>
        <source>Training</source>
        <translation>Trening</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opcje</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Poziom %1</translation>
    </message>
    <message>
        <source>Stones:</source>
        <translation>Kamienie:</translation>
    </message>
    <message>
        <source>Apples:</source>
        <translation>Jabłka:</translation>
    </message>
    <message>
        <source>Bonus in trining</source>
        <translation>Z bonusami</translation>
    </message>
    <message>
        <source>Slow Game</source>
        <translation>Wolniej</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Dźwięk</translation>
    </message>
    <message>
        <source>Quick turns</source>
        <translation>Szybkie skręty</translation>
    </message>
    <message>
        <source>Keys...</source>
        <translation>Klawisze...</translation>
    </message>
</context>
<context>
    <name>Ttextform</name>
    <message>
        <source>GAME OVER!</source>
        <translation>KONIEC GRY!</translation>
    </message>
    <message>
        <source>You&apos;ve eaten yourself</source>
        <translation>Zjadłeś sam siebie</translation>
    </message>
    <message>
        <source>You&apos;ve eaten the stone</source>
        <translation>Zjadłeś kamień</translation>
    </message>
    <message>
        <source>You&apos;ve eaten the fence</source>
        <translation>Zjadłeś płot</translation>
    </message>
    <message>
        <source>Level Complete!</source>
        <translation>Poziom ukończony!</translation>
    </message>
    <message>
        <source>You&apos;ve eaten the wall</source>
        <translation>Zjadłeś mur</translation>
    </message>
    <message>
        <source>You&apos;ve eaten the brick</source>
        <translation>Zjadłeś cegłę</translation>
    </message>
    <message>
        <source>GAME COMPLETE!!!</source>
        <translation>GRA UKOŃCZONA!!!</translation>
    </message>
    <message>
        <source>You&apos;ve eaten death-bonus</source>
        <translation>Zjadłeś bonus śmierci</translation>
    </message>
    <message>
        <source>Out of Time!</source>
        <translation>Koniec czasu!</translation>
    </message>
</context>
<context>
    <name>Ttextform2</name>
    <message>
        <source>Eat all apples on level</source>
        <translation>Zjedz wszystkie jabłka</translation>
    </message>
    <message>
        <source>Eat %1 apples</source>
        <translation>Jabłka do zjedzenia: %1</translation>
    </message>
    <message>
        <source>Eat %1 apples!</source>
        <translation>Jabłka do zjedzenia: %1!</translation>
    </message>
    <message>
        <source>Eat %1 apples!!!</source>
        <translation>Jabłka do zjedzenia: %1!!!</translation>
    </message>
    <message>
        <source>Get %1 of score</source>
        <translation>Punkty do zdobycia: %1</translation>
    </message>
    <message>
        <source>Go to EXIT</source>
        <translation>Idź do WYJŚCIA</translation>
    </message>
    <message>
        <source>Level </source>
        <translation>Poziom </translation>
    </message>
</context>
<context>
    <name>Ttop_ten</name>
    <message>
        <source>TOP TEN</source>
        <translation>TOP 10</translation>
    </message>
    <message>
        <source>Top Ten Scores</source>
        <translation>Najlepsza dziesiątka</translation>
    </message>
    <message>
        <source>Enter your name</source>
        <translation>Wpisz swoje imię</translation>
    </message>
    <message>
        <source>“%1” cannot be stored in a name: names take only letters of the Latin alphabet, digits and signs.</source>
        <extracomment>%1 is the character that was typed and refused.</extracomment>
        <translation>„%1” nie może znaleźć się w imieniu: imiona przyjmują tylko litery alfabetu łacińskiego, cyfry i znaki.</translation>
    </message>
</context>
<context>
    <name>WatchWindow</name>
    <message>
        <source>There is no replay of this game.</source>
        <translation>Brak powtórki tej gry.</translation>
    </message>
    <message>
        <source>Replay</source>
        <translation>Powtórka</translation>
    </message>
    <message>
        <source>This replay cannot be played: %1</source>
        <extracomment>%1 is the reason.</extracomment>
        <translation>Tej powtórki nie da się odtworzyć: %1</translation>
    </message>
    <message>
        <source>paused</source>
        <translation>pauza</translation>
    </message>
    <message>
        <source>the end</source>
        <translation>koniec</translation>
    </message>
    <message>
        <source>the file %1 cannot be read.</source>
        <translation>nie można odczytać pliku %1.</translation>
    </message>
    <message>
        <source>Checking the replay: %1 %</source>
        <extracomment>%1 is how much of the replay is checked, in per cent.</extracomment>
        <translation>Sprawdzanie powtórki: %1 %</translation>
    </message>
    <message>
        <source>This file is not a Tarvo2 replay.</source>
        <translation>Ten plik nie jest powtórką Tarvo2.</translation>
    </message>
    <message>
        <source>This replay is of format %1; this version of Tarvo2 plays format %2.</source>
        <translation>Ta powtórka ma format %1; ta wersja Tarvo2 odtwarza format %2.</translation>
    </message>
    <message>
        <source>The replay does not say its score.</source>
        <translation>Powtórka nie podaje swojego wyniku.</translation>
    </message>
    <message>
        <source>A number of the replay&apos;s description is damaged.</source>
        <translation>Liczba w opisie powtórki jest uszkodzona.</translation>
    </message>
    <message>
        <source>line %1 is longer than %2 bytes.</source>
        <extracomment>%1 is a line number, %2 a count of bytes.</extracomment>
        <translation>wiersz %1 jest dłuższy niż %2 bajtów.</translation>
    </message>
    <message>
        <source>line %1 starts a second game.</source>
        <translation>wiersz %1 zaczyna drugą grę.</translation>
    </message>
    <message>
        <source>line %1 comes after the end of the game.</source>
        <translation>wiersz %1 jest po końcu gry.</translation>
    </message>
    <message>
        <source>the game ends with the score %1, the replay says %2.</source>
        <translation>gra kończy się wynikiem %1, powtórka podaje %2.</translation>
    </message>
    <message>
        <source>the game ends on level %1, the replay says %2.</source>
        <translation>gra kończy się na poziomie %1, powtórka podaje %2.</translation>
    </message>
    <message>
        <source>line %1 is not one a recording of the game writes.</source>
        <extracomment>%1 is a line number.</extracomment>
        <translation>wiersz %1 nie jest takim, jaki zapisuje nagranie gry.</translation>
    </message>
    <message>
        <source>No game has been recorded yet.</source>
        <translation>Nie nagrano jeszcze żadnej gry.</translation>
    </message>
    <message>
        <source>Space: pause</source>
        <translation>Spacja: pauza</translation>
    </message>
    <message>
        <source>+ -: speed</source>
        <translation>+ -: tempo</translation>
    </message>
    <message>
        <source>Right: one step</source>
        <translation>W prawo: jeden krok</translation>
    </message>
    <message>
        <source>N: next level</source>
        <translation>N: następny poziom</translation>
    </message>
    <message>
        <source>Esc: leave</source>
        <translation>Esc: wyjście</translation>
    </message>
    <message>
        <source>The pack of levels this replay holds is not the one it was recorded on.</source>
        <translation>Pakiet poziomów w tej powtórce nie jest tym, na którym ją nagrano.</translation>
    </message>
    <message>
        <source>Left: one step back</source>
        <translation>W lewo: jeden krok wstecz</translation>
    </message>
</context>
<context>
    <name>YourGames</name>
    <message>
        <source>game</source>
        <translation>gra</translation>
    </message>
    <message>
        <source>training</source>
        <translation>trening</translation>
    </message>
    <message>
        <source>built-in</source>
        <translation>wbudowany</translation>
    </message>
    <message>
        <source>Replays (*.tarvo2-replay)</source>
        <translation>Powtórki (*.tarvo2-replay)</translation>
    </message>
    <message>
        <source>Export a replay</source>
        <translation>Eksportuj powtórkę</translation>
    </message>
    <message>
        <source>Import a replay</source>
        <translation>Importuj powtórkę</translation>
    </message>
    <message>
        <source>Your games</source>
        <translation>Twoje gry</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Rodzaj</translation>
    </message>
    <message>
        <source>Pack</source>
        <translation>Pakiet</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Poziom</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Wynik</translation>
    </message>
    <message>
        <source>Moves</source>
        <translation>Ruchy</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Czas</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>Oglądaj</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Eksportuj...</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>Importuj...</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Zachowaj</translation>
    </message>
    <message>
        <source>Delete the game of %1 with the score %2?</source>
        <extracomment>%1 is the date of the game, %2 its score.</extracomment>
        <translation>Usunąć grę z %1 z wynikiem %2?</translation>
    </message>
    <message>
        <source>The game could not be deleted.</source>
        <translation>Nie udało się usunąć gry.</translation>
    </message>
    <message>
        <source>The game is deleted.</source>
        <translation>Gra została usunięta.</translation>
    </message>
    <message>
        <source>%1 could not be written.</source>
        <extracomment>%1 is a file name.</extracomment>
        <translation>Nie udało się zapisać %1.</translation>
    </message>
    <message>
        <source>The game is saved as %1.</source>
        <extracomment>%1 is a file name.</extracomment>
        <translation>Gra została zapisana jako %1.</translation>
    </message>
    <message>
        <source>This game is kept however many games follow.</source>
        <translation>Ta gra zostaje zachowana bez względu na liczbę kolejnych gier.</translation>
    </message>
    <message>
        <source>This game goes once enough newer games are saved.</source>
        <translation>Ta gra zniknie, gdy zapisze się dość nowszych gier.</translation>
    </message>
    <message>
        <source>%1 cannot be read.</source>
        <extracomment>%1 is a file name.</extracomment>
        <translation>Nie można odczytać %1.</translation>
    </message>
    <message>
        <source>Checking %1...</source>
        <extracomment>%1 is a file name.</extracomment>
        <translation>Sprawdzanie %1...</translation>
    </message>
    <message>
        <source>%1 is not imported: %2</source>
        <extracomment>%1 is a file name, %2 why it is no replay the game plays.</extracomment>
        <translation>%1 nie został zaimportowany: %2</translation>
    </message>
    <message>
        <source>%1 could not be saved in the replays folder.</source>
        <extracomment>%1 is a file name.</extracomment>
        <translation>Nie udało się zapisać %1 w folderze powtórek.</translation>
    </message>
    <message>
        <source>%1 is imported and kept.</source>
        <extracomment>%1 is a file name.</extracomment>
        <translation>%1 został zaimportowany i zachowany.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>tarvo2: the game needs a graphical display (X11 or Wayland); without one, run it as: xvfb-run -a tarvo2</source>
        <translation>tarvo2: gra potrzebuje ekranu graficznego (X11 lub Wayland); bez niego uruchom ją tak: xvfb-run -a tarvo2</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Nieznany błąd</translation>
    </message>
    <message>
        <source>tarvo2: QT_SCALE_FACTOR=%1 is not a scale the game can use: give a number from 1 to 8, or unset it</source>
        <translation>tarvo2: QT_SCALE_FACTOR=%1 to skala, której gra nie może użyć: podaj liczbę od 1 do 8 albo usuń zmienną</translation>
    </message>
    <message>
        <source>tarvo2: the screen&apos;s scale, %1, is outside what the game can show (1 to 8); check QT_SCALE_FACTOR and QT_SCREEN_SCALE_FACTORS</source>
        <translation>tarvo2: skala ekranu, %1, wykracza poza to, co gra może pokazać (od 1 do 8); sprawdź QT_SCALE_FACTOR i QT_SCREEN_SCALE_FACTORS</translation>
    </message>
</context>
</TS>
