<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>Desktop</name>
    <message>
        <source>Snake Game</source>
        <extracomment>Desktop menu: the kind of program.</extracomment>
        <translation>Juego de la serpiente</translation>
    </message>
    <message>
        <source>Steer a hungry snake through sixteen walled levels</source>
        <extracomment>Desktop menu and software centre: one line about the game.</extracomment>
        <translation>Guía a una serpiente hambrienta por dieciséis niveles amurallados</translation>
    </message>
    <message>
        <source>snake;arcade;apples;</source>
        <extracomment>Desktop menu search words, each ending with a semicolon.</extracomment>
        <translation>serpiente;arcade;manzanas;</translation>
    </message>
    <message>
        <source>Tarvo2 is a snake arcade game. Steer the snake with the arrow keys, eat the apples to grow longer and faster, and leave each level through its exit once enough apples are eaten. Stones, fences, walls, bricks and the snake&apos;s own body are fatal.</source>
        <translation>Tarvo2 es un juego arcade de serpientes. Guía a la serpiente con las teclas de flecha, cómete las manzanas para crecer y ganar velocidad, y sal de cada nivel por su salida cuando hayas comido bastantes manzanas. Las piedras, las vallas, los muros, los ladrillos y el propio cuerpo de la serpiente son mortales.</translation>
    </message>
    <message>
        <source>Sixteen fixed levels, each with its own walls, speed, apple goal and time limit</source>
        <translation>Dieciséis niveles fijos, cada uno con sus muros, su velocidad, su meta de manzanas y su tiempo límite</translation>
    </message>
    <message>
        <source>A training game on a random board with as many stones and apples as you choose</source>
        <translation>Una partida de entrenamiento en un tablero al azar con tantas piedras y manzanas como quieras</translation>
    </message>
    <message>
        <source>Letter bonus squares and mushrooms that come and go on a clock</source>
        <translation>Casillas de bonus con letras y setas que van y vienen con el reloj</translation>
    </message>
    <message>
        <source>Extra lives at 5000, 10000 and 16000 points</source>
        <translation>Vidas extra a los 5000, 10000 y 16000 puntos</translation>
    </message>
    <message>
        <source>A top-ten table of the best scores</source>
        <translation>Una tabla con las diez mejores puntuaciones</translation>
    </message>
    <message>
        <source>A level in play</source>
        <extracomment>Software centre: the caption of a screenshot.</extracomment>
        <translation>Un nivel en juego</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>version %1</source>
        <extracomment>The version line of the title picture, 243 x 20 pixels; %1 is the version number.</extracomment>
        <translation>versión %1</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>The OK button&apos;s picture: the word between angle marks, 28 x 16 pixels.</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>New GAME</source>
        <extracomment>Menu button, 81 x 16 pixels.</extracomment>
        <translation>Nueva PARTIDA</translation>
    </message>
    <message>
        <source>TRAINING</source>
        <extracomment>Menu button, 86 x 16 pixels.</extracomment>
        <translation>ENTRENAR</translation>
    </message>
    <message>
        <source>Options</source>
        <extracomment>Menu button, 60 x 16 pixels.</extracomment>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Top Ten</source>
        <extracomment>Menu button, 69 x 16 pixels.</extracomment>
        <translation>Top 10</translation>
    </message>
    <message>
        <source>HELP</source>
        <extracomment>Menu button, 40 x 16 pixels.</extracomment>
        <translation>AYUDA</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>Menu button, 40 x 16 pixels.</extracomment>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Score</source>
        <extracomment>Status panel picture, 44 x 19 pixels.</extracomment>
        <translation>Puntos</translation>
    </message>
    <message>
        <source>Level</source>
        <extracomment>Status panel picture, 44 x 19 pixels.</extracomment>
        <translation>Nivel</translation>
    </message>
    <message>
        <source>Top Scores</source>
        <extracomment>Banner of the top-ten window, 148 x 30 pixels.</extracomment>
        <translation>Récords</translation>
    </message>
    <message>
        <source>Game Complete !</source>
        <extracomment>Banner of the game-complete window, 403 x 61 pixels.</extracomment>
        <translation>¡Juego completado!</translation>
    </message>
    <message>
        <source>EXIT</source>
        <extracomment>The exit plate on the board: a word in capitals across two cells of 20 x 20 pixels, split in two between its letters where the cells meet.</extracomment>
        <translation>SALIDA</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sí</translation>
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
        <translation>En</translation>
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
        <translation>Más INFO</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Tarvo2 team</source>
        <translation>El equipo Tarvo2</translation>
    </message>
    <message>
        <source>March 2001 year.</source>
        <translation>Marzo de 2001.</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Do You Want to Quit?</source>
        <translation>¿Seguro que quieres salir?</translation>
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
        <translation>¡Juego completado!</translation>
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
        <translation>En este juego guías a tu serpiente por el tablero y te comes 
todas las manzanas esquivando las piedras, la valla, los 
muros y tu propia cola. Cuando eres corta y estás hambrienta 
es fácil tomar las curvas, pero con cada manzana que comes 
creces y vas más rápido. El juego tiene dos modos: Normal y 
Entrenamiento.  El modo Normal tiene 16 niveles. Cada nivel 
es más difícil: hay más manzanas, aparecen obstáculos nuevos 
y el área de juego se hace más pequeña.  Atención a las 
casillas de bonus: casillas pequeñas con un símbolo. Pueden 
ser útiles, dañinas o divertidas. Cómete también las setas.</translation>
    </message>
    <message>
        <source>Bonus:</source>
        <translation>Bonus:</translation>
    </message>
    <message>
        <source>B : Add Score</source>
        <translation>B : Puntos extra</translation>
    </message>
    <message>
        <source>S : Decrease Snake Speed</source>
        <translation>S : La serpiente va más lenta</translation>
    </message>
    <message>
        <source>L : Decrease Snake Tail Length</source>
        <translation>L : La cola se acorta</translation>
    </message>
    <message>
        <source>N : Go To Next Level</source>
        <translation>N : Pasa al siguiente nivel</translation>
    </message>
    <message>
        <source>D : Death (Don&apos;t eat it!)</source>
        <translation>D : Muerte (¡no te la comas!)</translation>
    </message>
    <message>
        <source>T : Time-Bonus</source>
        <translation>T : Bonus de tiempo</translation>
    </message>
    <message>
        <source>? : Surprise!</source>
        <translation>? : ¡Sorpresa!</translation>
    </message>
    <message>
        <source>In Option menu you can change Start level, adjust difficulty of 
training game - select number of stones and apples.</source>
        <translation>En el menú Opciones eliges el nivel inicial y la dificultad del 
entrenamiento: el número de piedras y de manzanas.</translation>
    </message>
    <message>
        <source>Control:</source>
        <translation>Controles:</translation>
    </message>
    <message>
        <source>Move: Arrow keys</source>
        <translation>Moverse: teclas de flecha</translation>
    </message>
    <message>
        <source>F1 : Start New Game</source>
        <translation>F1 : Nueva partida</translation>
    </message>
    <message>
        <source>F2 : Training</source>
        <translation>F2 : Entrenamiento</translation>
    </message>
    <message>
        <source>F3 : Options Menu</source>
        <translation>F3 : Opciones</translation>
    </message>
    <message>
        <source>F4 : Top Ten Table</source>
        <translation>F4 : Los diez mejores</translation>
    </message>
    <message>
        <source>F5 : Help</source>
        <translation>F5 : Ayuda</translation>
    </message>
    <message>
        <source>F6 : Exit</source>
        <translation>F6 : Salir</translation>
    </message>
    <message>
        <source>P : pause </source>
        <translation>P : pausa </translation>
    </message>
    <message>
        <source>System requirements: Windows 95/98/ME/NT/2000; SVGA 
graphic adapter with 
16-bit or 24-bit color; and 2Mb of hard disk space.</source>
        <translation>Requisitos del sistema: Windows 95/98/ME/NT/2000; tarjeta 
gráfica SVGA con 
color de 16 o 24 bits; y 2 MB de espacio en disco.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
</context>
<context>
    <name>Toptions_form</name>
    <message>
        <source>New Game Start from</source>
        <translation>Empezar partida en</translation>
    </message>
    <message>
        <source>Training</source>
        <translation>Entrenamiento</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Nivel %1</translation>
    </message>
    <message>
        <source>Stones:</source>
        <translation>Piedras:</translation>
    </message>
    <message>
        <source>Apples:</source>
        <translation>Manzanas:</translation>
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
        <translation>Sonido</translation>
    </message>
</context>
<context>
    <name>Ttextform</name>
    <message>
        <source>GAME OVER!</source>
        <translation>¡FIN DEL JUEGO!</translation>
    </message>
    <message>
        <source>You&apos;ve eaten yourself</source>
        <translation>Te has comido a ti misma</translation>
    </message>
    <message>
        <source>You&apos;ve eaten the stone</source>
        <translation>Te has comido la piedra</translation>
    </message>
    <message>
        <source>You&apos;ve eaten the fence</source>
        <translation>Te has comido la valla</translation>
    </message>
    <message>
        <source>Level Complete!</source>
        <translation>¡Nivel completado!</translation>
    </message>
    <message>
        <source>You&apos;ve eaten the wall</source>
        <translation>Te has comido el muro</translation>
    </message>
    <message>
        <source>You&apos;ve eaten the brick</source>
        <translation>Te has comido el ladrillo</translation>
    </message>
    <message>
        <source>GAME COMPLETE!!!</source>
        <translation>¡¡¡JUEGO COMPLETADO!!!</translation>
    </message>
    <message>
        <source>You&apos;ve eaten death-bonus</source>
        <translation>Te has comido el bonus mortal</translation>
    </message>
    <message>
        <source>Out of Time!</source>
        <translation>¡Se acabó el tiempo!</translation>
    </message>
</context>
<context>
    <name>Ttextform2</name>
    <message>
        <source>Eat all apples on level</source>
        <translation>Cómete todas las manzanas</translation>
    </message>
    <message>
        <source>Eat %1 apples</source>
        <translation>Cómete %1 manzanas</translation>
    </message>
    <message>
        <source>Eat %1 apples!</source>
        <translation>¡Cómete %1 manzanas!</translation>
    </message>
    <message>
        <source>Eat %1 apples!!!</source>
        <translation>¡¡¡Cómete %1 manzanas!!!</translation>
    </message>
    <message>
        <source>Get %1 of score</source>
        <translation>Consigue %1 puntos</translation>
    </message>
    <message>
        <source>Go to EXIT</source>
        <translation>Ve a la SALIDA</translation>
    </message>
    <message>
        <source>Level </source>
        <translation>Nivel </translation>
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
        <translation>Los diez mejores</translation>
    </message>
    <message>
        <source>Enter your name</source>
        <translation>Escribe tu nombre</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>tarvo2: the game needs a graphical display (X11 or Wayland); without one, run it as: xvfb-run -a tarvo2</source>
        <translation>tarvo2: el juego necesita una pantalla gráfica (X11 o Wayland); sin ella, ejecútalo así: xvfb-run -a tarvo2</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Error desconocido</translation>
    </message>
</context>
</TS>
