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
    <name>GameSession</name>
    <message>
        <source>The chosen pack of levels cannot be read any more. New games play the game&apos;s own levels.</source>
        <translation>El paquete de niveles elegido ya no se puede leer. Las partidas nuevas usan los niveles del juego.</translation>
    </message>
</context>
<context>
    <name>KeyGuide</name>
    <message>
        <source>In the game:</source>
        <translation>En el juego:</translation>
    </message>
    <message>
        <source>In every window:</source>
        <translation>En todas las ventanas:</translation>
    </message>
    <message>
        <source>While watching a replay:</source>
        <translation>Al ver una repetición:</translation>
    </message>
    <message>
        <source>With a pad:</source>
        <translation>Con un mando:</translation>
    </message>
    <message>
        <source>Your extra keys:</source>
        <translation>Tus teclas extra:</translation>
    </message>
    <message>
        <source>Keys and controls</source>
        <translation>Teclas y controles</translation>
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
        <translation>El nivel no tiene serpiente inicial.</translation>
    </message>
    <message>
        <source>The snake meets a wall, a stone or the edge within four cells of its start (column %1, row %2).</source>
        <extracomment>%1 and %2 are the column and row of the cell.</extracomment>
        <translation>La serpiente choca con un muro, una piedra o el borde a menos de cuatro casillas de su posición inicial (columna %1, fila %2).</translation>
    </message>
    <message>
        <source>The goal asks for %1 apples, but there are never more than %2.</source>
        <extracomment>%1 the apples the goal asks for, %2 the most there ever are.</extracomment>
        <translation>La meta pide %1 manzanas, pero nunca hay más de %2.</translation>
    </message>
    <message>
        <source>The snake cannot reach the apple at column %1, row %2.</source>
        <translation>La serpiente no puede llegar a la manzana de la columna %1, fila %2.</translation>
    </message>
    <message>
        <source>The snake cannot reach any place where the exit opens.</source>
        <translation>La serpiente no puede llegar a ningún sitio donde se abra la salida.</translation>
    </message>
    <message>
        <source>Fixed cells drawn</source>
        <translation>Casillas fijas dibujadas</translation>
    </message>
    <message>
        <source>%1 random stones</source>
        <translation>%1 piedras al azar</translation>
    </message>
    <message>
        <source>%1 random apples</source>
        <translation>%1 manzanas al azar</translation>
    </message>
    <message>
        <source>Ring style %1</source>
        <translation>Estilo del borde %1</translation>
    </message>
    <message>
        <source>Start snake cut to %1</source>
        <translation>Serpiente inicial recortada a %1</translation>
    </message>
    <message>
        <source>Start snake drawn again</source>
        <translation>Serpiente inicial dibujada de nuevo</translation>
    </message>
    <message>
        <source>Level editor</source>
        <translation>Editor de niveles</translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>Niveles</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplicar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Bajar</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nivel</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>Pasos</translation>
    </message>
    <message>
        <source>Pack</source>
        <translation>Paquete</translation>
    </message>
    <message>
        <source>Play (F5)</source>
        <translation>Jugar (F5)</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Exportar...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Lápiz</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rectángulo</translation>
    </message>
    <message>
        <source>Start snake</source>
        <translation>Serpiente inicial</translation>
    </message>
    <message>
        <source>Change a number</source>
        <translation>Cambiar un número</translation>
    </message>
    <message>
        <source>Change a rule</source>
        <translation>Cambiar una regla</translation>
    </message>
    <message>
        <source>Name the level</source>
        <translation>Poner nombre al nivel</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Move interval (ms)</source>
        <translation>Intervalo de movimiento (ms)</translation>
    </message>
    <message>
        <source>Speed step (ms an apple)</source>
        <translation>Aceleración (ms por manzana)</translation>
    </message>
    <message>
        <source>Apple score</source>
        <translation>Puntos por manzana</translation>
    </message>
    <message>
        <source>An eaten apple comes back</source>
        <translation>Una manzana comida vuelve a salir</translation>
    </message>
    <message>
        <source>Apples that open the exit</source>
        <translation>Manzanas que abren la salida</translation>
    </message>
    <message>
        <source>Change the goal</source>
        <translation>Cambiar la meta</translation>
    </message>
    <message>
        <source>Goal</source>
        <translation>Meta</translation>
    </message>
    <message>
        <source>blank</source>
        <translation>vacío</translation>
    </message>
    <message>
        <source>Goal counter shows</source>
        <translation>El contador de meta muestra</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguno</translation>
    </message>
    <message>
        <source>Time limit (clock ticks)</source>
        <translation>Tiempo límite (tics de reloj)</translation>
    </message>
    <message>
        <source>Ticks before the first bonus square</source>
        <translation>Tics antes de la primera casilla de bonus</translation>
    </message>
    <message>
        <source>Exit also opens at this score (0: no)</source>
        <translation>La salida también se abre con esta puntuación (0: no)</translation>
    </message>
    <message>
        <source>No bonus squares nor mushrooms</source>
        <translation>Sin casillas de bonus ni setas</translation>
    </message>
    <message>
        <source>The exit is drawn on the board</source>
        <translation>La salida está dibujada en el tablero</translation>
    </message>
    <message>
        <source>The N square never comes</source>
        <translation>La casilla N nunca sale</translation>
    </message>
    <message>
        <source>The T square never comes</source>
        <translation>La casilla T nunca sale</translation>
    </message>
    <message>
        <source>up</source>
        <translation>arriba</translation>
    </message>
    <message>
        <source>right</source>
        <translation>derecha</translation>
    </message>
    <message>
        <source>down</source>
        <translation>abajo</translation>
    </message>
    <message>
        <source>left</source>
        <translation>izquierda</translation>
    </message>
    <message>
        <source>The start snake would leave the board.</source>
        <translation>La serpiente inicial se saldría del tablero.</translation>
    </message>
    <message>
        <source>Change the start snake</source>
        <translation>Cambiar la serpiente inicial</translation>
    </message>
    <message>
        <source>Start heading</source>
        <translation>Dirección inicial</translation>
    </message>
    <message>
        <source>Start length</source>
        <translation>Longitud inicial</translation>
    </message>
    <message>
        <source>The board is built in this order: fixed cells you draw, and stones and apples that fall at random each time the level starts. Later steps draw over earlier ones. The framed cells are those of the chosen drawing.</source>
        <translation>El tablero se construye en este orden: las casillas fijas que dibujas, y las piedras y manzanas que caen al azar cada vez que empieza el nivel. Los pasos posteriores dibujan sobre los anteriores. Las casillas enmarcadas son las del dibujo elegido.</translation>
    </message>
    <message>
        <source>Change a step</source>
        <translation>Cambiar un paso</translation>
    </message>
    <message>
        <source>Add a step</source>
        <translation>Añadir un paso</translation>
    </message>
    <message>
        <source>+ Drawing</source>
        <translation>+ Dibujo</translation>
    </message>
    <message>
        <source>+ Stones</source>
        <translation>+ Piedras</translation>
    </message>
    <message>
        <source>+ Apples</source>
        <translation>+ Manzanas</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Remove a step</source>
        <translation>Quitar un paso</translation>
    </message>
    <message>
        <source>Change the pack</source>
        <translation>Cambiar el paquete</translation>
    </message>
    <message>
        <source>Pack name</source>
        <translation>Nombre del paquete</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Autor</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>(no name)</source>
        <translation>(sin nombre)</translation>
    </message>
    <message>
        <source>Place the start snake</source>
        <translation>Colocar la serpiente inicial</translation>
    </message>
    <message>
        <source>Choose a drawing step to draw into.</source>
        <translation>Elige un paso de dibujo en el que dibujar.</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Dibujar</translation>
    </message>
    <message>
        <source>Add a level</source>
        <translation>Añadir un nivel</translation>
    </message>
    <message>
        <source>Duplicate a level</source>
        <translation>Duplicar un nivel</translation>
    </message>
    <message>
        <source>Delete a level</source>
        <translation>Borrar un nivel</translation>
    </message>
    <message>
        <source>Move a level</source>
        <translation>Mover un nivel</translation>
    </message>
    <message>
        <source>This level cannot be played yet: %1</source>
        <translation>Este nivel aún no se puede jugar: %1</translation>
    </message>
    <message>
        <source>Clear the level</source>
        <translation>Marcar el nivel como completado</translation>
    </message>
    <message>
        <source>Level cleared: its game is kept with it.</source>
        <translation>Nivel completado: su partida se guarda con él.</translation>
    </message>
    <message>
        <source>The pack could not be saved. Nothing you drew is lost: save again, or export it elsewhere.</source>
        <translation>No se pudo guardar el paquete. No se ha perdido nada de lo que dibujaste: vuelve a guardar o expórtalo a otro sitio.</translation>
    </message>
    <message>
        <source>Saved.</source>
        <translation>Guardado.</translation>
    </message>
    <message>
        <source>These levels have not been cleared in a test play: %1. Export the pack anyway?</source>
        <translation>Estos niveles no se han completado en una partida de prueba: %1. ¿Exportar el paquete de todos modos?</translation>
    </message>
    <message>
        <source>The file could not be written.</source>
        <translation>No se pudo escribir el archivo.</translation>
    </message>
    <message>
        <source>Save the changes to the pack?</source>
        <translation>¿Guardar los cambios del paquete?</translation>
    </message>
    <message>
        <source>Test play: level %1</source>
        <extracomment>%1 is the level&apos;s number in its pack.</extracomment>
        <translation>Partida de prueba: nivel %1</translation>
    </message>
    <message>
        <source>The level editor was closed before the pack %1 was saved. Take back what was drawn?</source>
        <translation>El editor de niveles se cerró antes de guardar el paquete %1. ¿Recuperar lo que se dibujó?</translation>
    </message>
    <message>
        <source>Box exit</source>
        <translation>Salida en caja</translation>
    </message>
    <message>
        <source>Door</source>
        <translation>Puerta</translation>
    </message>
    <message>
        <source>The box exit opens inside the fence, with at most four doors; place it first.</source>
        <translation>La salida en caja se abre dentro de la valla, con cuatro puertas como máximo; colócala primero.</translation>
    </message>
    <message>
        <source>Change the box exit</source>
        <translation>Cambiar la salida en caja</translation>
    </message>
    <message>
        <source>Move a step</source>
        <translation>Mover un paso</translation>
    </message>
</context>
<context>
    <name>Pad</name>
    <message>
        <source>Pad connected: %1</source>
        <extracomment>%1 is the pad&apos;s name as the pad gives it (&quot;Xbox 360 Controller&quot;).</extracomment>
        <translation>Mando conectado: %1</translation>
    </message>
    <message>
        <source>Pad disconnected: %1</source>
        <translation>Mando desconectado: %1</translation>
    </message>
    <message>
        <source>steer, move</source>
        <translation>dirigir, mover</translation>
    </message>
    <message>
        <source>play again, OK</source>
        <translation>jugar otra vez, OK</translation>
    </message>
    <message>
        <source>back</source>
        <translation>atrás</translation>
    </message>
    <message>
        <source>new game</source>
        <translation>nueva partida</translation>
    </message>
    <message>
        <source>training</source>
        <translation>entrenamiento</translation>
    </message>
    <message>
        <source>pause</source>
        <translation>pausa</translation>
    </message>
    <message>
        <source>quit</source>
        <translation>salir</translation>
    </message>
    <message>
        <source>zoom out</source>
        <translation>alejar</translation>
    </message>
    <message>
        <source>zoom in</source>
        <translation>acercar</translation>
    </message>
    <message>
        <source>help</source>
        <translation>ayuda</translation>
    </message>
    <message>
        <source>D-pad, left stick</source>
        <translation>cruceta, stick izquierdo</translation>
    </message>
    <message>
        <source>top ten, watch a game</source>
        <translation>top 10, ver partida</translation>
    </message>
    <message>
        <source>options, next level</source>
        <translation>opciones, nivel sig.</translation>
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
    <name>SaveFailure</name>
    <message>
        <source>the folder %1 is read-only.</source>
        <translation>la carpeta %1 es de solo lectura.</translation>
    </message>
    <message>
        <source>the file %1 is write-protected.</source>
        <translation>el archivo %1 está protegido contra escritura.</translation>
    </message>
    <message>
        <source>%1 is not an ordinary file.</source>
        <translation>%1 no es un archivo normal.</translation>
    </message>
    <message>
        <source>%1 is a link to a place that does not exist.</source>
        <translation>%1 es un enlace a un lugar que no existe.</translation>
    </message>
    <message>
        <source>the folder %1 does not exist.</source>
        <translation>la carpeta %1 no existe.</translation>
    </message>
    <message>
        <source>the file %1 has been removed.</source>
        <translation>el archivo %1 se ha borrado.</translation>
    </message>
    <message>
        <source>the disk is full.</source>
        <translation>el disco está lleno.</translation>
    </message>
    <message>
        <source>%1 could not be written (%2).</source>
        <extracomment>%2 is the system&apos;s own words for the error, in English.</extracomment>
        <translation>no se pudo escribir %1 (%2).</translation>
    </message>
    <message>
        <source>%1 could not be written.</source>
        <translation>no se pudo escribir %1.</translation>
    </message>
    <message>
        <source>Your score could not be saved: %1 The table keeps it until you close the game.</source>
        <extracomment>%1 is the reason, the end of a sentence (&quot;the disk is full.&quot;).</extracomment>
        <translation>No se pudo guardar tu puntuación: %1 La tabla la conserva hasta que cierres el juego.</translation>
    </message>
    <message>
        <source>Your options could not be saved: %1 They stay as you chose them until you close the game.</source>
        <extracomment>%1 is the reason, the end of a sentence (&quot;the disk is full.&quot;).</extracomment>
        <translation>No se pudieron guardar tus opciones: %1 Se quedan como las elegiste hasta que cierres el juego.</translation>
    </message>
    <message>
        <source>Your zoom and key choices could not be saved: %1 They stay as you chose them until you close the game.</source>
        <extracomment>%1 is the reason, the end of a sentence (&quot;the disk is full.&quot;).</extracomment>
        <translation>No se pudo guardar tu elección de zoom y teclas: %1 Se queda como la elegiste hasta que cierres el juego.</translation>
    </message>
    <message>
        <source>Your score waits to be saved: another program is using %1. It is saved as soon as that program lets go of the file.</source>
        <extracomment>%1 is the score file&apos;s path.</extracomment>
        <translation>Tu puntuación espera para guardarse: otro programa está usando %1. Se guardará en cuanto ese programa libere el archivo.</translation>
    </message>
    <message>
        <source>Your score has been saved.</source>
        <translation>Tu puntuación se ha guardado.</translation>
    </message>
    <message>
        <source>The replay of this game could not be saved: %1 The game goes on as before.</source>
        <extracomment>%1 is the reason, the end of a sentence (&quot;the disk is full.&quot;).</extracomment>
        <translation>No se pudo guardar la repetición de esta partida: %1 El juego sigue como antes.</translation>
    </message>
    <message>
        <source>Your score still waits to be saved: another program is using %1. It is kept, and saved the next time Tarvo2 starts.</source>
        <extracomment>%1 is the score file&apos;s path.</extracomment>
        <translation>Tu puntuación aún espera para guardarse: otro programa está usando %1. Se conserva y se guardará la próxima vez que se inicie Tarvo2.</translation>
    </message>
    <message>
        <source>The score that waited when Tarvo2 last ended has been saved in the top ten.</source>
        <translation>La puntuación que esperaba cuando Tarvo2 se cerró por última vez se ha guardado en la tabla de récords.</translation>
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
    <name>SteeringKeys</name>
    <message>
        <source>F1 and 1 start a new game</source>
        <translation>F1 y 1 empiezan una partida nueva</translation>
    </message>
    <message>
        <source>F2 and 2 start a training game</source>
        <translation>F2 y 2 empiezan un entrenamiento</translation>
    </message>
    <message>
        <source>F3 and 3 open the options</source>
        <translation>F3 y 3 abren las opciones</translation>
    </message>
    <message>
        <source>F4 and 4 show the top ten</source>
        <translation>F4 y 4 muestran los diez mejores</translation>
    </message>
    <message>
        <source>F5 and 5 show the help</source>
        <translation>F5 y 5 muestran la ayuda</translation>
    </message>
    <message>
        <source>F6, 6 and Esc ask to quit</source>
        <translation>F6, 6 y Esc preguntan si quieres salir</translation>
    </message>
    <message>
        <source>P and Pause pause the game</source>
        <translation>P y Pausa pausan el juego</translation>
    </message>
    <message>
        <source>Enter and Space start a new game after a finished one</source>
        <translation>Intro y Espacio empiezan otra partida al acabar una</translation>
    </message>
    <message>
        <source>the Up arrow and keypad 8 steer up</source>
        <translation>la flecha arriba y Num 8 giran hacia arriba</translation>
    </message>
    <message>
        <source>the Right arrow and keypad 6 steer right</source>
        <translation>la flecha derecha y Num 6 giran a la derecha</translation>
    </message>
    <message>
        <source>the Down arrow and keypad 2 steer down</source>
        <translation>la flecha abajo y Num 2 giran hacia abajo</translation>
    </message>
    <message>
        <source>the Left arrow and keypad 4 steer left</source>
        <translation>la flecha izquierda y Num 4 giran a la izquierda</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Arriba</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Derecha</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Abajo</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>That key</source>
        <extracomment>Stands for a key without a name in &quot;%1 cannot be chosen: ...&quot;.</extracomment>
        <translation>esa tecla</translation>
    </message>
    <message>
        <source>%1 cannot be chosen: %2.</source>
        <extracomment>%1 is the key (&quot;F1&quot;, &quot;That key&quot;), %2 what the key already does (&quot;F1 and 1 start a new game&quot;).</extracomment>
        <translation>No se puede elegir %1: %2.</translation>
    </message>
    <message>
        <source>That key cannot be chosen.</source>
        <translation>No se puede elegir esa tecla.</translation>
    </message>
    <message>
        <source>%1 cannot be chosen: it is already the key for %2.</source>
        <extracomment>%1 is the key, %2 the command it already serves: Up, Right, Down, Left or Pause.</extracomment>
        <translation>No se puede elegir %1: ya es la tecla para %2.</translation>
    </message>
    <message>
        <source>F11 switches full screen</source>
        <translation>F11 cambia a pantalla completa</translation>
    </message>
    <message>
        <source>Ctrl with Plus, Minus, Equals or 0 changes the zoom</source>
        <translation>Ctrl con Más, Menos, Igual o 0 cambia el zoom</translation>
    </message>
    <message>
        <source>F8 shows the replays</source>
        <translation>F8 muestra las repeticiones</translation>
    </message>
    <message>
        <source>F9 shows the levels</source>
        <translation>F9 muestra los niveles</translation>
    </message>
    <message>
        <source>F7 lists your games</source>
        <translation>F7 muestra tus partidas</translation>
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
    <name>TKeysForm</name>
    <message>
        <source>Up</source>
        <translation>Arriba</translation>
    </message>
    <message>
        <source>Up arrow, keypad 8</source>
        <translation>Flecha arriba, Num 8</translation>
    </message>
    <message>
        <source>Press the key for Up.</source>
        <translation>Pulsa la tecla para Arriba.</translation>
    </message>
    <message>
        <source>%1 now steers up.</source>
        <translation>%1 ahora gira hacia arriba.</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Derecha</translation>
    </message>
    <message>
        <source>Right arrow, keypad 6</source>
        <translation>Flecha derecha, Num 6</translation>
    </message>
    <message>
        <source>Press the key for Right.</source>
        <translation>Pulsa la tecla para Derecha.</translation>
    </message>
    <message>
        <source>%1 now steers right.</source>
        <translation>%1 ahora gira a la derecha.</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Abajo</translation>
    </message>
    <message>
        <source>Down arrow, keypad 2</source>
        <translation>Flecha abajo, Num 2</translation>
    </message>
    <message>
        <source>Press the key for Down.</source>
        <translation>Pulsa la tecla para Abajo.</translation>
    </message>
    <message>
        <source>%1 now steers down.</source>
        <translation>%1 ahora gira hacia abajo.</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>Left arrow, keypad 4</source>
        <translation>Flecha izquierda, Num 4</translation>
    </message>
    <message>
        <source>Press the key for Left.</source>
        <translation>Pulsa la tecla para Izquierda.</translation>
    </message>
    <message>
        <source>%1 now steers left.</source>
        <translation>%1 ahora gira a la izquierda.</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>P, Pause</source>
        <translation>P, Pausa</translation>
    </message>
    <message>
        <source>Press the key for Pause.</source>
        <translation>Pulsa la tecla para Pausa.</translation>
    </message>
    <message>
        <source>%1 now pauses.</source>
        <translation>%1 ahora pausa el juego.</translation>
    </message>
    <message>
        <source>Click a key button, then press the key. Keys count by their place on the keyboard.</source>
        <translation>Haz clic en un botón y pulsa la tecla. Cuenta su posición en el teclado.</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Teclas</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Acción</translation>
    </message>
    <message>
        <source>Fixed keys</source>
        <translation>Teclas fijas</translation>
    </message>
    <message>
        <source>Your key</source>
        <translation>Tu tecla</translation>
    </message>
    <message>
        <source>WASD</source>
        <translation>WASD</translation>
    </message>
    <message>
        <source>No extra keys</source>
        <translation>Borrar todas</translation>
    </message>
    <message>
        <source>Press a key</source>
        <translation>Pulsa tecla</translation>
    </message>
    <message>
        <source>%1 The key stays as it was.</source>
        <extracomment>%1 is why the key was refused, a whole sentence.</extracomment>
        <translation>%1 La tecla no cambia.</translation>
    </message>
    <message>
        <source>W, A, S and D steer.</source>
        <translation>W, A, S y D dirigen.</translation>
    </message>
    <message>
        <source>Only the fixed keys steer and pause.</source>
        <translation>Solo las teclas fijas dirigen y pausan.</translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>A key button&apos;s text when the command has no extra key.</extracomment>
        <translation>ninguna</translation>
    </message>
    <message>
        <source>D-pad or stick up</source>
        <translation>cruceta/stick arriba</translation>
    </message>
    <message>
        <source>D-pad or stick right</source>
        <translation>cruceta/stick derecha</translation>
    </message>
    <message>
        <source>D-pad or stick down</source>
        <translation>cruceta/stick abajo</translation>
    </message>
    <message>
        <source>D-pad or stick left</source>
        <translation>cruceta/stick izquierda</translation>
    </message>
    <message>
        <source>Pad</source>
        <translation>Mando</translation>
    </message>
    <message>
        <source>Pad: %1</source>
        <extracomment>%1 is the connected pad&apos;s name as it gives it, or the names of two.</extracomment>
        <translation>Mando: %1</translation>
    </message>
</context>
<context>
    <name>TLevelsForm</name>
    <message>
        <source>The file is too large for a pack of levels.</source>
        <translation>El archivo es demasiado grande para un paquete de niveles.</translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation>No se puede leer el archivo.</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Línea %1: %2</translation>
    </message>
    <message>
        <source>Packs of levels (*.tarvo2-levels)</source>
        <translation>Paquetes de niveles (*.tarvo2-levels)</translation>
    </message>
    <message>
        <source>Export a pack of levels</source>
        <translation>Exportar un paquete de niveles</translation>
    </message>
    <message>
        <source>Import a pack of levels</source>
        <translation>Importar un paquete de niveles</translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>Niveles</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Autor</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Récord</translation>
    </message>
    <message>
        <source>Start at level:</source>
        <translation>Empezar en el nivel:</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Jugar</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>Importar...</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Exportar...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Add the pack &quot;%1&quot; by %2, %3 levels?</source>
        <translation>¿Añadir el paquete «%1» de %2, con %3 niveles?</translation>
    </message>
    <message>
        <source>%1 is not a pack of levels. %2</source>
        <translation>%1 no es un paquete de niveles. %2</translation>
    </message>
    <message>
        <source>The pack &quot;%1&quot; is already there. Replace it with this one?</source>
        <translation>El paquete «%1» ya está. ¿Reemplazarlo por este?</translation>
    </message>
    <message>
        <source>Added: %1</source>
        <translation>Añadido: %1</translation>
    </message>
    <message>
        <source>This pack has the id of the game&apos;s own levels and cannot be added.</source>
        <translation>Este paquete tiene el identificador de los niveles del juego y no se puede añadir.</translation>
    </message>
    <message>
        <source>The pack could not be kept in %1.</source>
        <translation>No se pudo guardar el paquete en %1.</translation>
    </message>
    <message>
        <source>%1 could not be written.</source>
        <translation>No se pudo escribir %1.</translation>
    </message>
    <message>
        <source>Exported to %1</source>
        <translation>Exportado a %1</translation>
    </message>
    <message>
        <source>Delete the pack &quot;%1&quot;?</source>
        <translation>¿Borrar el paquete «%1»?</translation>
    </message>
    <message>
        <source>Delete the file %1? It is not a pack of levels.</source>
        <translation>¿Borrar el archivo %1? No es un paquete de niveles.</translation>
    </message>
    <message>
        <source>New pack...</source>
        <translation>Nuevo...</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Editar...</translation>
    </message>
    <message>
        <source>Level %1 of this pack cannot be played through yet: mend it in the editor first.</source>
        <translation>El nivel %1 de este paquete aún no se puede completar: arréglalo primero en el editor.</translation>
    </message>
    <message>
        <source>Every level of this pack is cleared.</source>
        <translation>Todos los niveles de este paquete están completados.</translation>
    </message>
    <message>
        <source>Levels cleared: %1 of %2.</source>
        <extracomment>%1 levels of %2 have a clear: a game that completes them.</extracomment>
        <translation>Niveles completados: %1 de %2.</translation>
    </message>
    <message>
        <source>Start the new pack as a copy of the game&apos;s own sixteen levels? (No: one empty level.)</source>
        <translation>¿Empezar el paquete nuevo como copia de los dieciséis niveles del juego? (No: un solo nivel vacío.)</translation>
    </message>
    <message>
        <source>My levels</source>
        <translation>Mis niveles</translation>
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
    <message>
        <source>Quick turns</source>
        <translation>Giros rápidos</translation>
    </message>
    <message>
        <source>Keys...</source>
        <translation>Teclas...</translation>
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
    <message>
        <source>“%1” cannot be stored in a name: names take only letters of the Latin alphabet, digits and signs.</source>
        <extracomment>%1 is the character that was typed and refused.</extracomment>
        <translation>«%1» no se puede guardar en un nombre: los nombres solo admiten letras del alfabeto latino, cifras y signos.</translation>
    </message>
</context>
<context>
    <name>WatchWindow</name>
    <message>
        <source>There is no replay of this game.</source>
        <translation>No hay repetición de esta partida.</translation>
    </message>
    <message>
        <source>Replay</source>
        <translation>Repetición</translation>
    </message>
    <message>
        <source>This replay cannot be played: %1</source>
        <extracomment>%1 is the reason.</extracomment>
        <translation>Esta repetición no se puede reproducir: %1</translation>
    </message>
    <message>
        <source>paused</source>
        <translation>en pausa</translation>
    </message>
    <message>
        <source>the end</source>
        <translation>fin</translation>
    </message>
    <message>
        <source>the file %1 cannot be read.</source>
        <translation>no se puede leer el archivo %1.</translation>
    </message>
    <message>
        <source>Checking the replay: %1 %</source>
        <extracomment>%1 is how much of the replay is checked, in per cent.</extracomment>
        <translation>Comprobando la repetición: %1 %</translation>
    </message>
    <message>
        <source>This file is not a Tarvo2 replay.</source>
        <translation>Este archivo no es una repetición de Tarvo2.</translation>
    </message>
    <message>
        <source>This replay is of format %1; this version of Tarvo2 plays format %2.</source>
        <translation>Esta repetición tiene el formato %1; esta versión de Tarvo2 reproduce el formato %2.</translation>
    </message>
    <message>
        <source>The replay does not say its score.</source>
        <translation>La repetición no indica su puntuación.</translation>
    </message>
    <message>
        <source>A number of the replay&apos;s description is damaged.</source>
        <translation>Un número de la descripción de la repetición está dañado.</translation>
    </message>
    <message>
        <source>line %1 is longer than %2 bytes.</source>
        <extracomment>%1 is a line number, %2 a count of bytes.</extracomment>
        <translation>la línea %1 tiene más de %2 bytes.</translation>
    </message>
    <message>
        <source>line %1 starts a second game.</source>
        <translation>la línea %1 empieza una segunda partida.</translation>
    </message>
    <message>
        <source>line %1 comes after the end of the game.</source>
        <translation>la línea %1 viene después del final de la partida.</translation>
    </message>
    <message>
        <source>the game ends with the score %1, the replay says %2.</source>
        <translation>la partida termina con %1 puntos, la repetición dice %2.</translation>
    </message>
    <message>
        <source>the game ends on level %1, the replay says %2.</source>
        <translation>la partida termina en el nivel %1, la repetición dice %2.</translation>
    </message>
    <message>
        <source>line %1 is not one a recording of the game writes.</source>
        <extracomment>%1 is a line number.</extracomment>
        <translation>la línea %1 no es de las que escribe una grabación del juego.</translation>
    </message>
    <message>
        <source>No game has been recorded yet.</source>
        <translation>Todavía no se ha grabado ninguna partida.</translation>
    </message>
    <message>
        <source>Space: pause</source>
        <translation>Espacio: pausa</translation>
    </message>
    <message>
        <source>+ -: speed</source>
        <translation>+ -: velocidad</translation>
    </message>
    <message>
        <source>Right: one step</source>
        <translation>Derecha: un paso</translation>
    </message>
    <message>
        <source>N: next level</source>
        <translation>N: nivel siguiente</translation>
    </message>
    <message>
        <source>Esc: leave</source>
        <translation>Esc: salir</translation>
    </message>
    <message>
        <source>The pack of levels this replay holds is not the one it was recorded on.</source>
        <translation>El paquete de niveles de esta repetición no es el de la grabación.</translation>
    </message>
    <message>
        <source>Left: one step back</source>
        <translation>Izquierda: un paso atrás</translation>
    </message>
</context>
<context>
    <name>YourGames</name>
    <message>
        <source>game</source>
        <translation>partida</translation>
    </message>
    <message>
        <source>training</source>
        <translation>entrenamiento</translation>
    </message>
    <message>
        <source>built-in</source>
        <translation>integrado</translation>
    </message>
    <message>
        <source>Replays (*.tarvo2-replay)</source>
        <translation>Repeticiones (*.tarvo2-replay)</translation>
    </message>
    <message>
        <source>Export a replay</source>
        <translation>Exportar una repetición</translation>
    </message>
    <message>
        <source>Import a replay</source>
        <translation>Importar una repetición</translation>
    </message>
    <message>
        <source>Your games</source>
        <translation>Tus partidas</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Pack</source>
        <translation>Paquete</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nivel</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Puntos</translation>
    </message>
    <message>
        <source>Moves</source>
        <translation>Pasos</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tiempo</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Exportar...</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>Importar...</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Conservar</translation>
    </message>
    <message>
        <source>Delete the game of %1 with the score %2?</source>
        <extracomment>%1 is the date of the game, %2 its score.</extracomment>
        <translation>¿Borrar la partida del %1 con %2 puntos?</translation>
    </message>
    <message>
        <source>The game could not be deleted.</source>
        <translation>No se pudo borrar la partida.</translation>
    </message>
    <message>
        <source>The game is deleted.</source>
        <translation>La partida está borrada.</translation>
    </message>
    <message>
        <source>%1 could not be written.</source>
        <extracomment>%1 is a file name.</extracomment>
        <translation>No se pudo escribir %1.</translation>
    </message>
    <message>
        <source>The game is saved as %1.</source>
        <extracomment>%1 is a file name.</extracomment>
        <translation>La partida está guardada como %1.</translation>
    </message>
    <message>
        <source>This game is kept however many games follow.</source>
        <translation>Esta partida se conserva por muchas partidas que sigan.</translation>
    </message>
    <message>
        <source>This game goes once enough newer games are saved.</source>
        <translation>Esta partida se borrará cuando se guarden bastantes partidas más nuevas.</translation>
    </message>
    <message>
        <source>%1 cannot be read.</source>
        <extracomment>%1 is a file name.</extracomment>
        <translation>No se puede leer %1.</translation>
    </message>
    <message>
        <source>Checking %1...</source>
        <extracomment>%1 is a file name.</extracomment>
        <translation>Comprobando %1...</translation>
    </message>
    <message>
        <source>%1 is not imported: %2</source>
        <extracomment>%1 is a file name, %2 why it is no replay the game plays.</extracomment>
        <translation>%1 no se ha importado: %2</translation>
    </message>
    <message>
        <source>%1 could not be saved in the replays folder.</source>
        <extracomment>%1 is a file name.</extracomment>
        <translation>No se pudo guardar %1 en la carpeta de repeticiones.</translation>
    </message>
    <message>
        <source>%1 is imported and kept.</source>
        <extracomment>%1 is a file name.</extracomment>
        <translation>%1 se ha importado y se conserva.</translation>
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
    <message>
        <source>tarvo2: QT_SCALE_FACTOR=%1 is not a scale the game can use: give a number from 1 to 8, or unset it</source>
        <translation>tarvo2: QT_SCALE_FACTOR=%1 no es una escala que el juego pueda usar: indica un número de 1 a 8, o quita la variable</translation>
    </message>
    <message>
        <source>tarvo2: the screen&apos;s scale, %1, is outside what the game can show (1 to 8); check QT_SCALE_FACTOR and QT_SCREEN_SCALE_FACTORS</source>
        <translation>tarvo2: la escala de la pantalla, %1, está fuera de lo que el juego puede mostrar (1 a 8); revisa QT_SCALE_FACTOR y QT_SCREEN_SCALE_FACTORS</translation>
    </message>
</context>
</TS>
