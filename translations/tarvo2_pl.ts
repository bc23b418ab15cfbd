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
    <name>StatusPanel</name>
    <message>
        <source>Tr</source>
        <extracomment>The level counter of a training game: two letters, short for Training.</extracomment>
        <translation>Tr</translation>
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
</context>
</TS>
