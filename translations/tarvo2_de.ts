<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Desktop</name>
    <message>
        <source>Snake Game</source>
        <extracomment>Desktop menu: the kind of program.</extracomment>
        <translation>Schlangenspiel</translation>
    </message>
    <message>
        <source>Steer a hungry snake through sixteen walled levels</source>
        <extracomment>Desktop menu and software centre: one line about the game.</extracomment>
        <translation>Lenke eine hungrige Schlange durch sechzehn ummauerte Level</translation>
    </message>
    <message>
        <source>snake;arcade;apples;</source>
        <extracomment>Desktop menu search words, each ending with a semicolon.</extracomment>
        <translation>Schlange;Arcade;Äpfel;</translation>
    </message>
    <message>
        <source>Tarvo2 is a snake arcade game. Steer the snake with the arrow keys, eat the apples to grow longer and faster, and leave each level through its exit once enough apples are eaten. Stones, fences, walls, bricks and the snake&apos;s own body are fatal.</source>
        <translation>Tarvo2 ist ein Schlangen-Arcadespiel. Lenke die Schlange mit den Pfeiltasten, friss die Äpfel, um länger und schneller zu werden, und verlasse jedes Level durch seinen Ausgang, sobald genug Äpfel gefressen sind. Steine, Zäune, Mauern, Ziegel und der eigene Körper der Schlange sind tödlich.</translation>
    </message>
    <message>
        <source>Sixteen fixed levels, each with its own walls, speed, apple goal and time limit</source>
        <translation>Sechzehn feste Level, jedes mit eigenen Mauern, eigenem Tempo, Apfelziel und Zeitlimit</translation>
    </message>
    <message>
        <source>A training game on a random board with as many stones and apples as you choose</source>
        <translation>Ein Trainingsspiel auf einem Zufallsfeld mit so vielen Steinen und Äpfeln, wie du willst</translation>
    </message>
    <message>
        <source>Letter bonus squares and mushrooms that come and go on a clock</source>
        <translation>Bonusfelder mit Buchstaben und Pilze, die nach der Uhr kommen und gehen</translation>
    </message>
    <message>
        <source>Extra lives at 5000, 10000 and 16000 points</source>
        <translation>Extraleben bei 5000, 10000 und 16000 Punkten</translation>
    </message>
    <message>
        <source>A top-ten table of the best scores</source>
        <translation>Eine Bestenliste der zehn besten Ergebnisse</translation>
    </message>
    <message>
        <source>A level in play</source>
        <extracomment>Software centre: the caption of a screenshot.</extracomment>
        <translation>Ein Level im Spiel</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>version %1</source>
        <extracomment>The version line of the title picture, 243 x 20 pixels; %1 is the version number.</extracomment>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>The OK button&apos;s picture: the word between angle marks, 28 x 16 pixels.</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>New GAME</source>
        <extracomment>Menu button, 81 x 16 pixels.</extracomment>
        <translation>Neues SPIEL</translation>
    </message>
    <message>
        <source>TRAINING</source>
        <extracomment>Menu button, 86 x 16 pixels.</extracomment>
        <translation>TRAINING</translation>
    </message>
    <message>
        <source>Options</source>
        <extracomment>Menu button, 60 x 16 pixels.</extracomment>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Top Ten</source>
        <extracomment>Menu button, 69 x 16 pixels.</extracomment>
        <translation>Top Ten</translation>
    </message>
    <message>
        <source>HELP</source>
        <extracomment>Menu button, 40 x 16 pixels.</extracomment>
        <translation>HILFE</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>Menu button, 40 x 16 pixels.</extracomment>
        <translation>Ende</translation>
    </message>
    <message>
        <source>Score</source>
        <extracomment>Status panel picture, 44 x 19 pixels.</extracomment>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Level</source>
        <extracomment>Status panel picture, 44 x 19 pixels.</extracomment>
        <translation>Level</translation>
    </message>
    <message>
        <source>Top Scores</source>
        <extracomment>Banner of the top-ten window, 148 x 30 pixels.</extracomment>
        <translation>Bestenliste</translation>
    </message>
    <message>
        <source>Game Complete !</source>
        <extracomment>Banner of the game-complete window, 403 x 61 pixels.</extracomment>
        <translation>Geschafft !</translation>
    </message>
    <message>
        <source>EXIT</source>
        <extracomment>The exit plate on the board: a word in capitals across two cells of 20 x 20 pixels, split in two between its letters where the cells meet.</extracomment>
        <translation>EXIT</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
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
        <translation>Mehr INFO</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Tarvo2 team</source>
        <translation>Das Tarvo2-Team</translation>
    </message>
    <message>
        <source>March 2001 year.</source>
        <translation>März 2001.</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Do You Want to Quit?</source>
        <translation>Willst du wirklich aufhören?</translation>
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
        <translation>Spiel geschafft!</translation>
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
        <translation>In diesem Spiel lenkst du deine Schlange über das Spielfeld 
und frisst alle Äpfel, ohne Steine, den Zaun, die Mauern oder 
deinen eigenen Schwanz zu erwischen! Kurz und hungrig kommst 
du leicht um jede Kurve, aber mit jedem Apfel wirst du länger 
und schneller. Das Spiel hat zwei Modi: Normal und Training.  
Der normale Modus hat 16 Level. Jedes Level ist schwerer: Es 
gibt mehr Äpfel, neue Hindernisse tauchen auf, und das 
Spielfeld wird kleiner.  Achte auf die Bonusfelder - kleine 
Felder mit Zeichen darauf. Sie können nützlich, schädlich oder 
lustig sein. Friss auch die Pilze.</translation>
    </message>
    <message>
        <source>Bonus:</source>
        <translation>Bonus:</translation>
    </message>
    <message>
        <source>B : Add Score</source>
        <translation>B : Extrapunkte</translation>
    </message>
    <message>
        <source>S : Decrease Snake Speed</source>
        <translation>S : Schlange wird langsamer</translation>
    </message>
    <message>
        <source>L : Decrease Snake Tail Length</source>
        <translation>L : Schwanz wird kürzer</translation>
    </message>
    <message>
        <source>N : Go To Next Level</source>
        <translation>N : Weiter zum nächsten Level</translation>
    </message>
    <message>
        <source>D : Death (Don&apos;t eat it!)</source>
        <translation>D : Tod (Nicht fressen!)</translation>
    </message>
    <message>
        <source>T : Time-Bonus</source>
        <translation>T : Zeitbonus</translation>
    </message>
    <message>
        <source>? : Surprise!</source>
        <translation>? : Überraschung!</translation>
    </message>
    <message>
        <source>In Option menu you can change Start level, adjust difficulty of 
training game - select number of stones and apples.</source>
        <translation>Im Optionen-Menü wählst du das Start-Level und die Schwierigkeit 
des Trainings - die Zahl der Steine und Äpfel.</translation>
    </message>
    <message>
        <source>Control:</source>
        <translation>Steuerung:</translation>
    </message>
    <message>
        <source>Move: Arrow keys</source>
        <translation>Lenken: Pfeiltasten</translation>
    </message>
    <message>
        <source>F1 : Start New Game</source>
        <translation>F1 : Neues Spiel</translation>
    </message>
    <message>
        <source>F2 : Training</source>
        <translation>F2 : Training</translation>
    </message>
    <message>
        <source>F3 : Options Menu</source>
        <translation>F3 : Optionen</translation>
    </message>
    <message>
        <source>F4 : Top Ten Table</source>
        <translation>F4 : Bestenliste</translation>
    </message>
    <message>
        <source>F5 : Help</source>
        <translation>F5 : Hilfe</translation>
    </message>
    <message>
        <source>F6 : Exit</source>
        <translation>F6 : Beenden</translation>
    </message>
    <message>
        <source>P : pause </source>
        <translation>P : Pause </translation>
    </message>
    <message>
        <source>System requirements: Windows 95/98/ME/NT/2000; SVGA 
graphic adapter with 
16-bit or 24-bit color; and 2Mb of hard disk space.</source>
        <translation>Systemvoraussetzungen: Windows 95/98/ME/NT/2000; SVGA-
Grafikkarte mit 
16 oder 24 Bit Farbtiefe; und 2 MB frei auf der Festplatte.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
</context>
<context>
    <name>Toptions_form</name>
    <message>
        <source>New Game Start from</source>
        <translation>Neues Spiel ab</translation>
    </message>
    <message>
        <source>Training</source>
        <translation>Training</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Level %1</translation>
    </message>
    <message>
        <source>Stones:</source>
        <translation>Steine:</translation>
    </message>
    <message>
        <source>Apples:</source>
        <translation>Äpfel:</translation>
    </message>
    <message>
        <source>Bonus in trining</source>
        <translation>Mit Bonus</translation>
    </message>
    <message>
        <source>Slow Game</source>
        <translation>Langsam</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Ton</translation>
    </message>
</context>
<context>
    <name>Ttextform</name>
    <message>
        <source>GAME OVER!</source>
        <translation>SPIEL VORBEI!</translation>
    </message>
    <message>
        <source>You&apos;ve eaten yourself</source>
        <translation>Du hast dich selbst gefressen</translation>
    </message>
    <message>
        <source>You&apos;ve eaten the stone</source>
        <translation>Du hast den Stein gefressen</translation>
    </message>
    <message>
        <source>You&apos;ve eaten the fence</source>
        <translation>Du hast den Zaun gefressen</translation>
    </message>
    <message>
        <source>Level Complete!</source>
        <translation>Level geschafft!</translation>
    </message>
    <message>
        <source>You&apos;ve eaten the wall</source>
        <translation>Du hast die Mauer gefressen</translation>
    </message>
    <message>
        <source>You&apos;ve eaten the brick</source>
        <translation>Du hast den Ziegel gefressen</translation>
    </message>
    <message>
        <source>GAME COMPLETE!!!</source>
        <translation>SPIEL GESCHAFFT!!!</translation>
    </message>
    <message>
        <source>You&apos;ve eaten death-bonus</source>
        <translation>Du hast den Todesbonus gefressen</translation>
    </message>
    <message>
        <source>Out of Time!</source>
        <translation>Die Zeit ist um!</translation>
    </message>
</context>
<context>
    <name>Ttextform2</name>
    <message>
        <source>Eat all apples on level</source>
        <translation>Friss alle Äpfel im Level</translation>
    </message>
    <message>
        <source>Eat %1 apples</source>
        <translation>Friss %1 Äpfel</translation>
    </message>
    <message>
        <source>Eat %1 apples!</source>
        <translation>Friss %1 Äpfel!</translation>
    </message>
    <message>
        <source>Eat %1 apples!!!</source>
        <translation>Friss %1 Äpfel!!!</translation>
    </message>
    <message>
        <source>Get %1 of score</source>
        <translation>Hol dir %1 Punkte</translation>
    </message>
    <message>
        <source>Go to EXIT</source>
        <translation>Ab zum EXIT</translation>
    </message>
    <message>
        <source>Level </source>
        <translation>Level </translation>
    </message>
</context>
<context>
    <name>Ttop_ten</name>
    <message>
        <source>TOP TEN</source>
        <translation>TOP TEN</translation>
    </message>
    <message>
        <source>Top Ten Scores</source>
        <translation>Die besten zehn</translation>
    </message>
    <message>
        <source>Enter your name</source>
        <translation>Dein Name, bitte</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>tarvo2: the game needs a graphical display (X11 or Wayland); without one, run it as: xvfb-run -a tarvo2</source>
        <translation>tarvo2: Das Spiel braucht eine grafische Anzeige (X11 oder Wayland); ohne sie starte es so: xvfb-run -a tarvo2</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Unbekannter Fehler</translation>
    </message>
</context>
</TS>
