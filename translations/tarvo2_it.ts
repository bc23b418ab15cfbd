<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>Desktop</name>
    <message>
        <source>Snake Game</source>
        <extracomment>Desktop menu: the kind of program.</extracomment>
        <translation>Gioco del serpente</translation>
    </message>
    <message>
        <source>Steer a hungry snake through sixteen walled levels</source>
        <extracomment>Desktop menu and software centre: one line about the game.</extracomment>
        <translation>Guida un serpente affamato attraverso sedici livelli cinti da muri</translation>
    </message>
    <message>
        <source>snake;arcade;apples;</source>
        <extracomment>Desktop menu search words, each ending with a semicolon.</extracomment>
        <translation>serpente;arcade;mele;</translation>
    </message>
    <message>
        <source>Tarvo2 is a snake arcade game. Steer the snake with the arrow keys, eat the apples to grow longer and faster, and leave each level through its exit once enough apples are eaten. Stones, fences, walls, bricks and the snake&apos;s own body are fatal.</source>
        <translation>Tarvo2 è un gioco arcade con un serpente. Guida il serpente con i tasti freccia, mangia le mele per diventare più lungo e più veloce, ed esci da ogni livello dalla sua uscita quando hai mangiato abbastanza mele. Sassi, recinti, muri, mattoni e il corpo stesso del serpente sono fatali.</translation>
    </message>
    <message>
        <source>Sixteen fixed levels, each with its own walls, speed, apple goal and time limit</source>
        <translation>Sedici livelli fissi, ognuno con i suoi muri, la sua velocità, il suo obiettivo di mele e il suo tempo limite</translation>
    </message>
    <message>
        <source>A training game on a random board with as many stones and apples as you choose</source>
        <translation>Una partita di allenamento su un campo casuale con tutti i sassi e le mele che vuoi</translation>
    </message>
    <message>
        <source>Letter bonus squares and mushrooms that come and go on a clock</source>
        <translation>Quadratini bonus con lettere e funghi che vanno e vengono con l&apos;orologio</translation>
    </message>
    <message>
        <source>Extra lives at 5000, 10000 and 16000 points</source>
        <translation>Vite extra a 5000, 10000 e 16000 punti</translation>
    </message>
    <message>
        <source>A top-ten table of the best scores</source>
        <translation>Una classifica dei dieci punteggi migliori</translation>
    </message>
    <message>
        <source>A level in play</source>
        <extracomment>Software centre: the caption of a screenshot.</extracomment>
        <translation>Un livello in gioco</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>version %1</source>
        <extracomment>The version line of the title picture, 243 x 20 pixels; %1 is the version number.</extracomment>
        <translation>versione %1</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>The OK button&apos;s picture: the word between angle marks, 28 x 16 pixels.</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>New GAME</source>
        <extracomment>Menu button, 81 x 16 pixels.</extracomment>
        <translation>Nuova PARTITA</translation>
    </message>
    <message>
        <source>TRAINING</source>
        <extracomment>Menu button, 86 x 16 pixels.</extracomment>
        <translation>ALLENAMENTO</translation>
    </message>
    <message>
        <source>Options</source>
        <extracomment>Menu button, 60 x 16 pixels.</extracomment>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>Top Ten</source>
        <extracomment>Menu button, 69 x 16 pixels.</extracomment>
        <translation>Top 10</translation>
    </message>
    <message>
        <source>HELP</source>
        <extracomment>Menu button, 40 x 16 pixels.</extracomment>
        <translation>AIUTO</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>Menu button, 40 x 16 pixels.</extracomment>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Score</source>
        <extracomment>Status panel picture, 44 x 19 pixels.</extracomment>
        <translation>Punti</translation>
    </message>
    <message>
        <source>Level</source>
        <extracomment>Status panel picture, 44 x 19 pixels.</extracomment>
        <translation>Livello</translation>
    </message>
    <message>
        <source>Top Scores</source>
        <extracomment>Banner of the top-ten window, 148 x 30 pixels.</extracomment>
        <translation>Record</translation>
    </message>
    <message>
        <source>Game Complete !</source>
        <extracomment>Banner of the game-complete window, 403 x 61 pixels.</extracomment>
        <translation>Gioco completato !</translation>
    </message>
    <message>
        <source>EXIT</source>
        <extracomment>The exit plate on the board: a word in capitals across two cells of 20 x 20 pixels, split in two between its letters where the cells meet.</extracomment>
        <translation>USCITA</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sì</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
</context>
<context>
    <name>StatusPanel</name>
    <message>
        <source>Tr</source>
        <extracomment>The level counter of a training game: two letters, short for Training.</extracomment>
        <translation>Al</translation>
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
        <translation>Altre INFO</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Tarvo2 team</source>
        <translation>Il team di Tarvo2</translation>
    </message>
    <message>
        <source>March 2001 year.</source>
        <translation>Marzo 2001.</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Quit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Do You Want to Quit?</source>
        <translation>Vuoi davvero uscire?</translation>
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
        <translation>Gioco completato!</translation>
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
        <translation>In questo gioco guidi il tuo serpente sul campo di gioco e 
mangi tutte le mele evitando i sassi, il recinto, i muri e la 
tua stessa coda! Quando sei corto e affamato è facile 
affrontare le curve, ma con ogni mela che mangi diventi più 
lungo e più veloce. Il gioco ha due modalità: Normale e 
Allenamento.  La modalità Normale ha 16 livelli. Ogni livello 
è più difficile: le mele aumentano, compaiono nuovi ostacoli 
e il campo di gioco si restringe.  Occhio ai quadratini bonus - 
piccoli quadrati con un simbolo. Possono essere utili, dannosi 
o divertenti. Mangia anche i funghi.</translation>
    </message>
    <message>
        <source>Bonus:</source>
        <translation>Bonus:</translation>
    </message>
    <message>
        <source>B : Add Score</source>
        <translation>B : Punti in più</translation>
    </message>
    <message>
        <source>S : Decrease Snake Speed</source>
        <translation>S : Il serpente rallenta</translation>
    </message>
    <message>
        <source>L : Decrease Snake Tail Length</source>
        <translation>L : La coda si accorcia</translation>
    </message>
    <message>
        <source>N : Go To Next Level</source>
        <translation>N : Livello successivo</translation>
    </message>
    <message>
        <source>D : Death (Don&apos;t eat it!)</source>
        <translation>D : Morte (non mangiarla!)</translation>
    </message>
    <message>
        <source>T : Time-Bonus</source>
        <translation>T : Bonus di tempo</translation>
    </message>
    <message>
        <source>? : Surprise!</source>
        <translation>? : Sorpresa!</translation>
    </message>
    <message>
        <source>In Option menu you can change Start level, adjust difficulty of 
training game - select number of stones and apples.</source>
        <translation>Nel menu Opzioni scegli il livello di partenza e la difficoltà 
dell&apos;allenamento: il numero di sassi e di mele.</translation>
    </message>
    <message>
        <source>Control:</source>
        <translation>Comandi:</translation>
    </message>
    <message>
        <source>Move: Arrow keys</source>
        <translation>Muoversi: tasti freccia</translation>
    </message>
    <message>
        <source>F1 : Start New Game</source>
        <translation>F1 : Nuova partita</translation>
    </message>
    <message>
        <source>F2 : Training</source>
        <translation>F2 : Allenamento</translation>
    </message>
    <message>
        <source>F3 : Options Menu</source>
        <translation>F3 : Opzioni</translation>
    </message>
    <message>
        <source>F4 : Top Ten Table</source>
        <translation>F4 : I dieci migliori</translation>
    </message>
    <message>
        <source>F5 : Help</source>
        <translation>F5 : Aiuto</translation>
    </message>
    <message>
        <source>F6 : Exit</source>
        <translation>F6 : Esci</translation>
    </message>
    <message>
        <source>P : pause </source>
        <translation>P : pausa </translation>
    </message>
    <message>
        <source>System requirements: Windows 95/98/ME/NT/2000; SVGA 
graphic adapter with 
16-bit or 24-bit color; and 2Mb of hard disk space.</source>
        <translation>Requisiti di sistema: Windows 95/98/ME/NT/2000; scheda 
grafica SVGA con 
colori a 16 o 24 bit; e 2 MB di spazio su disco.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
</context>
<context>
    <name>Toptions_form</name>
    <message>
        <source>New Game Start from</source>
        <translation>Nuova partita dal</translation>
    </message>
    <message>
        <source>Training</source>
        <translation>Allenamento</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Livello %1</translation>
    </message>
    <message>
        <source>Stones:</source>
        <translation>Sassi:</translation>
    </message>
    <message>
        <source>Apples:</source>
        <translation>Mele:</translation>
    </message>
    <message>
        <source>Bonus in trining</source>
        <translation>Con bonus</translation>
    </message>
    <message>
        <source>Slow Game</source>
        <translation>Lento</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Suoni</translation>
    </message>
</context>
<context>
    <name>Ttextform</name>
    <message>
        <source>GAME OVER!</source>
        <translation>PARTITA FINITA!</translation>
    </message>
    <message>
        <source>You&apos;ve eaten yourself</source>
        <translation>Ti sei mangiato da solo</translation>
    </message>
    <message>
        <source>You&apos;ve eaten the stone</source>
        <translation>Hai mangiato il sasso</translation>
    </message>
    <message>
        <source>You&apos;ve eaten the fence</source>
        <translation>Hai mangiato il recinto</translation>
    </message>
    <message>
        <source>Level Complete!</source>
        <translation>Livello completato!</translation>
    </message>
    <message>
        <source>You&apos;ve eaten the wall</source>
        <translation>Hai mangiato il muro</translation>
    </message>
    <message>
        <source>You&apos;ve eaten the brick</source>
        <translation>Hai mangiato il mattone</translation>
    </message>
    <message>
        <source>GAME COMPLETE!!!</source>
        <translation>GIOCO COMPLETATO!!!</translation>
    </message>
    <message>
        <source>You&apos;ve eaten death-bonus</source>
        <translation>Hai mangiato il bonus mortale</translation>
    </message>
    <message>
        <source>Out of Time!</source>
        <translation>Tempo scaduto!</translation>
    </message>
</context>
<context>
    <name>Ttextform2</name>
    <message>
        <source>Eat all apples on level</source>
        <translation>Mangia tutte le mele</translation>
    </message>
    <message>
        <source>Eat %1 apples</source>
        <translation>Mangia %1 mele</translation>
    </message>
    <message>
        <source>Eat %1 apples!</source>
        <translation>Mangia %1 mele!</translation>
    </message>
    <message>
        <source>Eat %1 apples!!!</source>
        <translation>Mangia %1 mele!!!</translation>
    </message>
    <message>
        <source>Get %1 of score</source>
        <translation>Fai %1 punti</translation>
    </message>
    <message>
        <source>Go to EXIT</source>
        <translation>Vai all&apos;USCITA</translation>
    </message>
    <message>
        <source>Level </source>
        <translation>Livello </translation>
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
        <translation>I dieci migliori</translation>
    </message>
    <message>
        <source>Enter your name</source>
        <translation>Scrivi il tuo nome</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>tarvo2: the game needs a graphical display (X11 or Wayland); without one, run it as: xvfb-run -a tarvo2</source>
        <translation>tarvo2: il gioco ha bisogno di uno schermo grafico (X11 o Wayland); senza, avvialo così: xvfb-run -a tarvo2</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Errore sconosciuto</translation>
    </message>
</context>
</TS>
