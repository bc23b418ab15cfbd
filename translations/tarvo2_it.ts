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
    <name>GameSession</name>
    <message>
        <source>The chosen pack of levels cannot be read any more. New games play the game&apos;s own levels.</source>
        <translation>Il pacchetto di livelli scelto non si può più leggere. Le nuove partite usano i livelli del gioco.</translation>
    </message>
</context>
<context>
    <name>KeyGuide</name>
    <message>
        <source>In the game:</source>
        <translation>Nel gioco:</translation>
    </message>
    <message>
        <source>In every window:</source>
        <translation>In ogni finestra:</translation>
    </message>
    <message>
        <source>While watching a replay:</source>
        <translation>Guardando un replay:</translation>
    </message>
    <message>
        <source>With a pad:</source>
        <translation>Con un controller:</translation>
    </message>
    <message>
        <source>Your extra keys:</source>
        <translation>I tuoi tasti in più:</translation>
    </message>
    <message>
        <source>Keys and controls</source>
        <translation>Tasti e comandi</translation>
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
        <translation>Il livello non ha un serpente iniziale.</translation>
    </message>
    <message>
        <source>The snake meets a wall, a stone or the edge within four cells of its start (column %1, row %2).</source>
        <extracomment>%1 and %2 are the column and row of the cell.</extracomment>
        <translation>Il serpente incontra un muro, un sasso o il bordo entro quattro caselle dalla partenza (colonna %1, riga %2).</translation>
    </message>
    <message>
        <source>The goal asks for %1 apples, but there are never more than %2.</source>
        <extracomment>%1 the apples the goal asks for, %2 the most there ever are.</extracomment>
        <translation>L&apos;obiettivo chiede %1 mele, ma non ce ne sono mai più di %2.</translation>
    </message>
    <message>
        <source>The snake cannot reach the apple at column %1, row %2.</source>
        <translation>Il serpente non può raggiungere la mela alla colonna %1, riga %2.</translation>
    </message>
    <message>
        <source>The snake cannot reach any place where the exit opens.</source>
        <translation>Il serpente non può raggiungere nessun punto in cui si apre l&apos;uscita.</translation>
    </message>
    <message>
        <source>Fixed cells drawn</source>
        <translation>Caselle fisse disegnate</translation>
    </message>
    <message>
        <source>%1 random stones</source>
        <translation>%1 sassi a caso</translation>
    </message>
    <message>
        <source>%1 random apples</source>
        <translation>%1 mele a caso</translation>
    </message>
    <message>
        <source>Ring style %1</source>
        <translation>Stile del bordo %1</translation>
    </message>
    <message>
        <source>Start snake cut to %1</source>
        <translation>Serpente iniziale accorciato a %1</translation>
    </message>
    <message>
        <source>Start snake drawn again</source>
        <translation>Serpente iniziale ridisegnato</translation>
    </message>
    <message>
        <source>Level editor</source>
        <translation>Editor di livelli</translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>Livelli</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplica</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Su</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Giù</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Livello</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>Passi</translation>
    </message>
    <message>
        <source>Pack</source>
        <translation>Pacchetto</translation>
    </message>
    <message>
        <source>Play (F5)</source>
        <translation>Gioca (F5)</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Esporta...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Matita</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linea</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rettangolo</translation>
    </message>
    <message>
        <source>Start snake</source>
        <translation>Serpente iniziale</translation>
    </message>
    <message>
        <source>Change a number</source>
        <translation>Cambia un numero</translation>
    </message>
    <message>
        <source>Change a rule</source>
        <translation>Cambia una regola</translation>
    </message>
    <message>
        <source>Name the level</source>
        <translation>Dai un nome al livello</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Move interval (ms)</source>
        <translation>Intervallo di movimento (ms)</translation>
    </message>
    <message>
        <source>Speed step (ms an apple)</source>
        <translation>Accelerazione (ms per mela)</translation>
    </message>
    <message>
        <source>Apple score</source>
        <translation>Punti per mela</translation>
    </message>
    <message>
        <source>An eaten apple comes back</source>
        <translation>Una mela mangiata ritorna</translation>
    </message>
    <message>
        <source>Apples that open the exit</source>
        <translation>Mele che aprono l&apos;uscita</translation>
    </message>
    <message>
        <source>Change the goal</source>
        <translation>Cambia l&apos;obiettivo</translation>
    </message>
    <message>
        <source>Goal</source>
        <translation>Obiettivo</translation>
    </message>
    <message>
        <source>blank</source>
        <translation>vuoto</translation>
    </message>
    <message>
        <source>Goal counter shows</source>
        <translation>Il contatore dell&apos;obiettivo mostra</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nessuno</translation>
    </message>
    <message>
        <source>Time limit (clock ticks)</source>
        <translation>Tempo limite (tic dell&apos;orologio)</translation>
    </message>
    <message>
        <source>Ticks before the first bonus square</source>
        <translation>Tic prima del primo quadratino bonus</translation>
    </message>
    <message>
        <source>Exit also opens at this score (0: no)</source>
        <translation>L&apos;uscita si apre anche con questo punteggio (0: no)</translation>
    </message>
    <message>
        <source>No bonus squares nor mushrooms</source>
        <translation>Niente quadratini bonus né funghi</translation>
    </message>
    <message>
        <source>The exit is drawn on the board</source>
        <translation>L&apos;uscita è disegnata sul campo</translation>
    </message>
    <message>
        <source>The N square never comes</source>
        <translation>Il quadratino N non arriva mai</translation>
    </message>
    <message>
        <source>The T square never comes</source>
        <translation>Il quadratino T non arriva mai</translation>
    </message>
    <message>
        <source>up</source>
        <translation>su</translation>
    </message>
    <message>
        <source>right</source>
        <translation>destra</translation>
    </message>
    <message>
        <source>down</source>
        <translation>giù</translation>
    </message>
    <message>
        <source>left</source>
        <translation>sinistra</translation>
    </message>
    <message>
        <source>The start snake would leave the board.</source>
        <translation>Il serpente iniziale uscirebbe dal campo.</translation>
    </message>
    <message>
        <source>Change the start snake</source>
        <translation>Cambia il serpente iniziale</translation>
    </message>
    <message>
        <source>Start heading</source>
        <translation>Direzione iniziale</translation>
    </message>
    <message>
        <source>Start length</source>
        <translation>Lunghezza iniziale</translation>
    </message>
    <message>
        <source>The board is built in this order: fixed cells you draw, and stones and apples that fall at random each time the level starts. Later steps draw over earlier ones. The framed cells are those of the chosen drawing.</source>
        <translation>Il campo si costruisce in quest&apos;ordine: le caselle fisse che disegni, poi i sassi e le mele che cadono a caso ogni volta che il livello inizia. I passi successivi disegnano sopra i precedenti. Le caselle incorniciate sono quelle del disegno scelto.</translation>
    </message>
    <message>
        <source>Change a step</source>
        <translation>Cambia un passo</translation>
    </message>
    <message>
        <source>Add a step</source>
        <translation>Aggiungi un passo</translation>
    </message>
    <message>
        <source>+ Drawing</source>
        <translation>+ Disegno</translation>
    </message>
    <message>
        <source>+ Stones</source>
        <translation>+ Sassi</translation>
    </message>
    <message>
        <source>+ Apples</source>
        <translation>+ Mele</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Togli</translation>
    </message>
    <message>
        <source>Remove a step</source>
        <translation>Togli un passo</translation>
    </message>
    <message>
        <source>Change the pack</source>
        <translation>Cambia il pacchetto</translation>
    </message>
    <message>
        <source>Pack name</source>
        <translation>Nome del pacchetto</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Autore</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrizione</translation>
    </message>
    <message>
        <source>(no name)</source>
        <translation>(senza nome)</translation>
    </message>
    <message>
        <source>Place the start snake</source>
        <translation>Posiziona il serpente iniziale</translation>
    </message>
    <message>
        <source>Choose a drawing step to draw into.</source>
        <translation>Scegli un passo di disegno in cui disegnare.</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Disegna</translation>
    </message>
    <message>
        <source>Add a level</source>
        <translation>Aggiungi un livello</translation>
    </message>
    <message>
        <source>Duplicate a level</source>
        <translation>Duplica un livello</translation>
    </message>
    <message>
        <source>Delete a level</source>
        <translation>Elimina un livello</translation>
    </message>
    <message>
        <source>Move a level</source>
        <translation>Sposta un livello</translation>
    </message>
    <message>
        <source>This level cannot be played yet: %1</source>
        <translation>Questo livello non si può ancora giocare: %1</translation>
    </message>
    <message>
        <source>Clear the level</source>
        <translation>Segna il livello come completato</translation>
    </message>
    <message>
        <source>Level cleared: its game is kept with it.</source>
        <translation>Livello completato: la sua partita viene conservata insieme al livello.</translation>
    </message>
    <message>
        <source>The pack could not be saved. Nothing you drew is lost: save again, or export it elsewhere.</source>
        <translation>Non è stato possibile salvare il pacchetto. Niente di ciò che hai disegnato è perso: salva di nuovo o esportalo altrove.</translation>
    </message>
    <message>
        <source>Saved.</source>
        <translation>Salvato.</translation>
    </message>
    <message>
        <source>These levels have not been cleared in a test play: %1. Export the pack anyway?</source>
        <translation>Questi livelli non sono stati completati in una partita di prova: %1. Esportare comunque il pacchetto?</translation>
    </message>
    <message>
        <source>The file could not be written.</source>
        <translation>Non è stato possibile scrivere il file.</translation>
    </message>
    <message>
        <source>Save the changes to the pack?</source>
        <translation>Salvare le modifiche al pacchetto?</translation>
    </message>
    <message>
        <source>Test play: level %1</source>
        <extracomment>%1 is the level&apos;s number in its pack.</extracomment>
        <translation>Partita di prova: livello %1</translation>
    </message>
    <message>
        <source>The level editor was closed before the pack %1 was saved. Take back what was drawn?</source>
        <translation>L&apos;editor di livelli è stato chiuso prima che il pacchetto %1 fosse salvato. Recuperare ciò che era stato disegnato?</translation>
    </message>
    <message>
        <source>Box exit</source>
        <translation>Uscita nel recinto</translation>
    </message>
    <message>
        <source>Door</source>
        <translation>Porta</translation>
    </message>
    <message>
        <source>The box exit opens inside the fence, with at most four doors; place it first.</source>
        <translation>L&apos;uscita nel recinto si apre dentro lo steccato, con al massimo quattro porte; posizionala prima.</translation>
    </message>
    <message>
        <source>Change the box exit</source>
        <translation>Cambia l&apos;uscita nel recinto</translation>
    </message>
    <message>
        <source>Move a step</source>
        <translation>Sposta un passo</translation>
    </message>
</context>
<context>
    <name>Pad</name>
    <message>
        <source>Pad connected: %1</source>
        <extracomment>%1 is the pad&apos;s name as the pad gives it (&quot;Xbox 360 Controller&quot;).</extracomment>
        <translation>Controller collegato: %1</translation>
    </message>
    <message>
        <source>Pad disconnected: %1</source>
        <translation>Controller scollegato: %1</translation>
    </message>
    <message>
        <source>steer, move</source>
        <translation>sterza, sposta</translation>
    </message>
    <message>
        <source>play again, OK</source>
        <translation>gioca ancora, OK</translation>
    </message>
    <message>
        <source>back</source>
        <translation>indietro</translation>
    </message>
    <message>
        <source>new game</source>
        <translation>nuova partita</translation>
    </message>
    <message>
        <source>training</source>
        <translation>allenamento</translation>
    </message>
    <message>
        <source>pause</source>
        <translation>pausa</translation>
    </message>
    <message>
        <source>quit</source>
        <translation>esci</translation>
    </message>
    <message>
        <source>zoom out</source>
        <translation>riduci</translation>
    </message>
    <message>
        <source>zoom in</source>
        <translation>ingrandisci</translation>
    </message>
    <message>
        <source>help</source>
        <translation>aiuto</translation>
    </message>
    <message>
        <source>D-pad, left stick</source>
        <translation>croce, levetta sinistra</translation>
    </message>
    <message>
        <source>top ten, watch a game</source>
        <translation>top 10, rivedi</translation>
    </message>
    <message>
        <source>options, next level</source>
        <translation>opzioni, livello succ.</translation>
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
    <name>SaveFailure</name>
    <message>
        <source>the folder %1 is read-only.</source>
        <translation>la cartella %1 è di sola lettura.</translation>
    </message>
    <message>
        <source>the file %1 is write-protected.</source>
        <translation>il file %1 è protetto da scrittura.</translation>
    </message>
    <message>
        <source>%1 is not an ordinary file.</source>
        <translation>%1 non è un file normale.</translation>
    </message>
    <message>
        <source>%1 is a link to a place that does not exist.</source>
        <translation>%1 è un collegamento a un posto che non esiste.</translation>
    </message>
    <message>
        <source>the folder %1 does not exist.</source>
        <translation>la cartella %1 non esiste.</translation>
    </message>
    <message>
        <source>the file %1 has been removed.</source>
        <translation>il file %1 è stato rimosso.</translation>
    </message>
    <message>
        <source>the disk is full.</source>
        <translation>il disco è pieno.</translation>
    </message>
    <message>
        <source>%1 could not be written (%2).</source>
        <extracomment>%2 is the system&apos;s own words for the error, in English.</extracomment>
        <translation>non è stato possibile scrivere %1 (%2).</translation>
    </message>
    <message>
        <source>%1 could not be written.</source>
        <translation>non è stato possibile scrivere %1.</translation>
    </message>
    <message>
        <source>Your score could not be saved: %1 The table keeps it until you close the game.</source>
        <extracomment>%1 is the reason, the end of a sentence (&quot;the disk is full.&quot;).</extracomment>
        <translation>Non è stato possibile salvare il tuo punteggio: %1 La tabella lo tiene finché non chiudi il gioco.</translation>
    </message>
    <message>
        <source>Your options could not be saved: %1 They stay as you chose them until you close the game.</source>
        <extracomment>%1 is the reason, the end of a sentence (&quot;the disk is full.&quot;).</extracomment>
        <translation>Non è stato possibile salvare le tue opzioni: %1 Restano come le hai scelte finché non chiudi il gioco.</translation>
    </message>
    <message>
        <source>Your zoom and key choices could not be saved: %1 They stay as you chose them until you close the game.</source>
        <extracomment>%1 is the reason, the end of a sentence (&quot;the disk is full.&quot;).</extracomment>
        <translation>Non è stato possibile salvare le tue scelte di zoom e tasti: %1 Restano come le hai scelte finché non chiudi il gioco.</translation>
    </message>
    <message>
        <source>Your score waits to be saved: another program is using %1. It is saved as soon as that program lets go of the file.</source>
        <extracomment>%1 is the score file&apos;s path.</extracomment>
        <translation>Il tuo punteggio aspetta di essere salvato: un altro programma sta usando %1. Verrà salvato appena quel programma lascerà libero il file.</translation>
    </message>
    <message>
        <source>Your score has been saved.</source>
        <translation>Il tuo punteggio è stato salvato.</translation>
    </message>
    <message>
        <source>The replay of this game could not be saved: %1 The game goes on as before.</source>
        <extracomment>%1 is the reason, the end of a sentence (&quot;the disk is full.&quot;).</extracomment>
        <translation>Il replay di questa partita non è stato salvato: %1 Il gioco continua come prima.</translation>
    </message>
    <message>
        <source>Your score still waits to be saved: another program is using %1. It is kept, and saved the next time Tarvo2 starts.</source>
        <extracomment>%1 is the score file&apos;s path.</extracomment>
        <translation>Il tuo punteggio aspetta ancora di essere salvato: un altro programma sta usando %1. Viene conservato e salvato al prossimo avvio di Tarvo2.</translation>
    </message>
    <message>
        <source>The score that waited when Tarvo2 last ended has been saved in the top ten.</source>
        <translation>Il punteggio che aspettava alla chiusura precedente di Tarvo2 è stato salvato nella classifica.</translation>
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
    <name>SteeringKeys</name>
    <message>
        <source>F1 and 1 start a new game</source>
        <translation>F1 e 1 avviano una nuova partita</translation>
    </message>
    <message>
        <source>F2 and 2 start a training game</source>
        <translation>F2 e 2 avviano un allenamento</translation>
    </message>
    <message>
        <source>F3 and 3 open the options</source>
        <translation>F3 e 3 aprono le opzioni</translation>
    </message>
    <message>
        <source>F4 and 4 show the top ten</source>
        <translation>F4 e 4 mostrano i dieci migliori</translation>
    </message>
    <message>
        <source>F5 and 5 show the help</source>
        <translation>F5 e 5 mostrano l&apos;aiuto</translation>
    </message>
    <message>
        <source>F6, 6 and Esc ask to quit</source>
        <translation>F6, 6 e Esc chiedono se vuoi uscire</translation>
    </message>
    <message>
        <source>P and Pause pause the game</source>
        <translation>P e Pausa mettono in pausa il gioco</translation>
    </message>
    <message>
        <source>Enter and Space start a new game after a finished one</source>
        <translation>Invio e Spazio avviano una nuova partita a fine gioco</translation>
    </message>
    <message>
        <source>the Up arrow and keypad 8 steer up</source>
        <translation>la freccia su e Num 8 girano in su</translation>
    </message>
    <message>
        <source>the Right arrow and keypad 6 steer right</source>
        <translation>la freccia destra e Num 6 girano a destra</translation>
    </message>
    <message>
        <source>the Down arrow and keypad 2 steer down</source>
        <translation>la freccia giù e Num 2 girano in giù</translation>
    </message>
    <message>
        <source>the Left arrow and keypad 4 steer left</source>
        <translation>la freccia sinistra e Num 4 girano a sinistra</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Su</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Destra</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Giù</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Sinistra</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>That key</source>
        <extracomment>Stands for a key without a name in &quot;%1 cannot be chosen: ...&quot;.</extracomment>
        <translation>quel tasto</translation>
    </message>
    <message>
        <source>%1 cannot be chosen: %2.</source>
        <extracomment>%1 is the key (&quot;F1&quot;, &quot;That key&quot;), %2 what the key already does (&quot;F1 and 1 start a new game&quot;).</extracomment>
        <translation>Non puoi scegliere %1: %2.</translation>
    </message>
    <message>
        <source>That key cannot be chosen.</source>
        <translation>Non puoi scegliere quel tasto.</translation>
    </message>
    <message>
        <source>%1 cannot be chosen: it is already the key for %2.</source>
        <extracomment>%1 is the key, %2 the command it already serves: Up, Right, Down, Left or Pause.</extracomment>
        <translation>Non puoi scegliere %1: è già il tasto per %2.</translation>
    </message>
    <message>
        <source>F11 switches full screen</source>
        <translation>F11 attiva e disattiva lo schermo intero</translation>
    </message>
    <message>
        <source>Ctrl with Plus, Minus, Equals or 0 changes the zoom</source>
        <translation>Ctrl con Più, Meno, Uguale o 0 cambia lo zoom</translation>
    </message>
    <message>
        <source>F8 shows the replays</source>
        <translation>F8 mostra i replay</translation>
    </message>
    <message>
        <source>F9 shows the levels</source>
        <translation>F9 mostra i livelli</translation>
    </message>
    <message>
        <source>F7 lists your games</source>
        <translation>F7 elenca le tue partite</translation>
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
    <name>TKeysForm</name>
    <message>
        <source>Up</source>
        <translation>Su</translation>
    </message>
    <message>
        <source>Up arrow, keypad 8</source>
        <translation>Freccia su, Num 8</translation>
    </message>
    <message>
        <source>Press the key for Up.</source>
        <translation>Premi il tasto per Su.</translation>
    </message>
    <message>
        <source>%1 now steers up.</source>
        <translation>%1 ora gira in su.</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Destra</translation>
    </message>
    <message>
        <source>Right arrow, keypad 6</source>
        <translation>Freccia destra, Num 6</translation>
    </message>
    <message>
        <source>Press the key for Right.</source>
        <translation>Premi il tasto per Destra.</translation>
    </message>
    <message>
        <source>%1 now steers right.</source>
        <translation>%1 ora gira a destra.</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Giù</translation>
    </message>
    <message>
        <source>Down arrow, keypad 2</source>
        <translation>Freccia giù, Num 2</translation>
    </message>
    <message>
        <source>Press the key for Down.</source>
        <translation>Premi il tasto per Giù.</translation>
    </message>
    <message>
        <source>%1 now steers down.</source>
        <translation>%1 ora gira in giù.</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Sinistra</translation>
    </message>
    <message>
        <source>Left arrow, keypad 4</source>
        <translation>Freccia sinistra, Num 4</translation>
    </message>
    <message>
        <source>Press the key for Left.</source>
        <translation>Premi il tasto per Sinistra.</translation>
    </message>
    <message>
        <source>%1 now steers left.</source>
        <translation>%1 ora gira a sinistra.</translation>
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
        <translation>Premi il tasto per Pausa.</translation>
    </message>
    <message>
        <source>%1 now pauses.</source>
        <translation>%1 ora mette in pausa.</translation>
    </message>
    <message>
        <source>Click a key button, then press the key. Keys count by their place on the keyboard.</source>
        <translation>Fai clic su un pulsante, poi premi il tasto. Conta la sua posizione sulla tastiera.</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasti</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Comando</translation>
    </message>
    <message>
        <source>Fixed keys</source>
        <translation>Tasti fissi</translation>
    </message>
    <message>
        <source>Your key</source>
        <translation>Il tuo tasto</translation>
    </message>
    <message>
        <source>WASD</source>
        <translation>WASD</translation>
    </message>
    <message>
        <source>No extra keys</source>
        <translation>Togli tutti</translation>
    </message>
    <message>
        <source>Press a key</source>
        <translation>Premi tasto</translation>
    </message>
    <message>
        <source>%1 The key stays as it was.</source>
        <extracomment>%1 is why the key was refused, a whole sentence.</extracomment>
        <translation>%1 Il tasto resta com&apos;era.</translation>
    </message>
    <message>
        <source>W, A, S and D steer.</source>
        <translation>W, A, S e D guidano.</translation>
    </message>
    <message>
        <source>Only the fixed keys steer and pause.</source>
        <translation>Solo i tasti fissi guidano e mettono in pausa.</translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>A key button&apos;s text when the command has no extra key.</extracomment>
        <translation>nessuno</translation>
    </message>
    <message>
        <source>D-pad or stick up</source>
        <translation>croce/levetta su</translation>
    </message>
    <message>
        <source>D-pad or stick right</source>
        <translation>croce/levetta destra</translation>
    </message>
    <message>
        <source>D-pad or stick down</source>
        <translation>croce/levetta giù</translation>
    </message>
    <message>
        <source>D-pad or stick left</source>
        <translation>croce/levetta sinistra</translation>
    </message>
    <message>
        <source>Pad</source>
        <translation>Controller</translation>
    </message>
    <message>
        <source>Pad: %1</source>
        <extracomment>%1 is the connected pad&apos;s name as it gives it, or the names of two.</extracomment>
        <translation>Controller: %1</translation>
    </message>
</context>
<context>
    <name>TLevelsForm</name>
    <message>
        <source>The file is too large for a pack of levels.</source>
        <translation>Il file è troppo grande per un pacchetto di livelli.</translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation>Il file non si può leggere.</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Riga %1: %2</translation>
    </message>
    <message>
        <source>Packs of levels (*.tarvo2-levels)</source>
        <translation>Pacchetti di livelli (*.tarvo2-levels)</translation>
    </message>
    <message>
        <source>Export a pack of levels</source>
        <translation>Esporta un pacchetto di livelli</translation>
    </message>
    <message>
        <source>Import a pack of levels</source>
        <translation>Importa un pacchetto di livelli</translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>Livelli</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Autore</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>Start at level:</source>
        <translation>Inizia dal livello:</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Gioca</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>Importa...</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Esporta...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Add the pack &quot;%1&quot; by %2, %3 levels?</source>
        <translation>Aggiungere il pacchetto «%1» di %2, %3 livelli?</translation>
    </message>
    <message>
        <source>%1 is not a pack of levels. %2</source>
        <translation>%1 non è un pacchetto di livelli. %2</translation>
    </message>
    <message>
        <source>The pack &quot;%1&quot; is already there. Replace it with this one?</source>
        <translation>Il pacchetto «%1» c’è già. Sostituirlo con questo?</translation>
    </message>
    <message>
        <source>Added: %1</source>
        <translation>Aggiunto: %1</translation>
    </message>
    <message>
        <source>This pack has the id of the game&apos;s own levels and cannot be added.</source>
        <translation>Questo pacchetto ha l’identificativo dei livelli del gioco e non si può aggiungere.</translation>
    </message>
    <message>
        <source>The pack could not be kept in %1.</source>
        <translation>Non è stato possibile salvare il pacchetto in %1.</translation>
    </message>
    <message>
        <source>%1 could not be written.</source>
        <translation>Non è stato possibile scrivere %1.</translation>
    </message>
    <message>
        <source>Exported to %1</source>
        <translation>Esportato in %1</translation>
    </message>
    <message>
        <source>Delete the pack &quot;%1&quot;?</source>
        <translation>Eliminare il pacchetto «%1»?</translation>
    </message>
    <message>
        <source>Delete the file %1? It is not a pack of levels.</source>
        <translation>Eliminare il file %1? Non è un pacchetto di livelli.</translation>
    </message>
    <message>
        <source>New pack...</source>
        <translation>Nuovo...</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Modifica...</translation>
    </message>
    <message>
        <source>Level %1 of this pack cannot be played through yet: mend it in the editor first.</source>
        <translation>Il livello %1 di questo pacchetto non si può ancora completare: correggilo prima nell&apos;editor.</translation>
    </message>
    <message>
        <source>Every level of this pack is cleared.</source>
        <translation>Tutti i livelli di questo pacchetto sono completati.</translation>
    </message>
    <message>
        <source>Levels cleared: %1 of %2.</source>
        <extracomment>%1 levels of %2 have a clear: a game that completes them.</extracomment>
        <translation>Livelli completati: %1 su %2.</translation>
    </message>
    <message>
        <source>Start the new pack as a copy of the game&apos;s own sixteen levels? (No: one empty level.)</source>
        <translation>Iniziare il nuovo pacchetto come copia dei sedici livelli del gioco? (No: un solo livello vuoto.)</translation>
    </message>
    <message>
        <source>My levels</source>
        <translation>I miei livelli</translation>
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
    <message>
        <source>Quick turns</source>
        <translation>Curve rapide</translation>
    </message>
    <message>
        <source>Keys...</source>
        <translation>Tasti...</translation>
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
    <message>
        <source>“%1” cannot be stored in a name: names take only letters of the Latin alphabet, digits and signs.</source>
        <extracomment>%1 is the character that was typed and refused.</extracomment>
        <translation>«%1» non può far parte di un nome: i nomi accettano solo lettere dell&apos;alfabeto latino, cifre e segni.</translation>
    </message>
</context>
<context>
    <name>WatchWindow</name>
    <message>
        <source>There is no replay of this game.</source>
        <translation>Non c&apos;è un replay di questa partita.</translation>
    </message>
    <message>
        <source>Replay</source>
        <translation>Replay</translation>
    </message>
    <message>
        <source>This replay cannot be played: %1</source>
        <extracomment>%1 is the reason.</extracomment>
        <translation>Questo replay non si può riprodurre: %1</translation>
    </message>
    <message>
        <source>paused</source>
        <translation>in pausa</translation>
    </message>
    <message>
        <source>the end</source>
        <translation>fine</translation>
    </message>
    <message>
        <source>the file %1 cannot be read.</source>
        <translation>il file %1 non si può leggere.</translation>
    </message>
    <message>
        <source>Checking the replay: %1 %</source>
        <extracomment>%1 is how much of the replay is checked, in per cent.</extracomment>
        <translation>Verifica del replay: %1 %</translation>
    </message>
    <message>
        <source>This file is not a Tarvo2 replay.</source>
        <translation>Questo file non è un replay di Tarvo2.</translation>
    </message>
    <message>
        <source>This replay is of format %1; this version of Tarvo2 plays format %2.</source>
        <translation>Questo replay è nel formato %1; questa versione di Tarvo2 riproduce il formato %2.</translation>
    </message>
    <message>
        <source>The replay does not say its score.</source>
        <translation>Il replay non indica il suo punteggio.</translation>
    </message>
    <message>
        <source>A number of the replay&apos;s description is damaged.</source>
        <translation>Un numero della descrizione del replay è danneggiato.</translation>
    </message>
    <message>
        <source>line %1 is longer than %2 bytes.</source>
        <extracomment>%1 is a line number, %2 a count of bytes.</extracomment>
        <translation>la riga %1 è più lunga di %2 byte.</translation>
    </message>
    <message>
        <source>line %1 starts a second game.</source>
        <translation>la riga %1 inizia una seconda partita.</translation>
    </message>
    <message>
        <source>line %1 comes after the end of the game.</source>
        <translation>la riga %1 viene dopo la fine della partita.</translation>
    </message>
    <message>
        <source>the game ends with the score %1, the replay says %2.</source>
        <translation>la partita finisce con il punteggio %1, il replay dice %2.</translation>
    </message>
    <message>
        <source>the game ends on level %1, the replay says %2.</source>
        <translation>la partita finisce al livello %1, il replay dice %2.</translation>
    </message>
    <message>
        <source>line %1 is not one a recording of the game writes.</source>
        <extracomment>%1 is a line number.</extracomment>
        <translation>la riga %1 non è una di quelle che scrive una registrazione del gioco.</translation>
    </message>
    <message>
        <source>No game has been recorded yet.</source>
        <translation>Non è ancora stata registrata nessuna partita.</translation>
    </message>
    <message>
        <source>Space: pause</source>
        <translation>Spazio: pausa</translation>
    </message>
    <message>
        <source>+ -: speed</source>
        <translation>+ -: velocità</translation>
    </message>
    <message>
        <source>Right: one step</source>
        <translation>Destra: un passo</translation>
    </message>
    <message>
        <source>N: next level</source>
        <translation>N: livello successivo</translation>
    </message>
    <message>
        <source>Esc: leave</source>
        <translation>Esc: esci</translation>
    </message>
    <message>
        <source>The pack of levels this replay holds is not the one it was recorded on.</source>
        <translation>Il pacchetto di livelli di questo replay non è quello della registrazione.</translation>
    </message>
    <message>
        <source>Left: one step back</source>
        <translation>Sinistra: un passo indietro</translation>
    </message>
</context>
<context>
    <name>YourGames</name>
    <message>
        <source>game</source>
        <translation>partita</translation>
    </message>
    <message>
        <source>training</source>
        <translation>allenamento</translation>
    </message>
    <message>
        <source>built-in</source>
        <translation>integrato</translation>
    </message>
    <message>
        <source>Replays (*.tarvo2-replay)</source>
        <translation>Replay (*.tarvo2-replay)</translation>
    </message>
    <message>
        <source>Export a replay</source>
        <translation>Esporta un replay</translation>
    </message>
    <message>
        <source>Import a replay</source>
        <translation>Importa un replay</translation>
    </message>
    <message>
        <source>Your games</source>
        <translation>Le tue partite</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Pack</source>
        <translation>Pacchetto</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Livello</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punti</translation>
    </message>
    <message>
        <source>Moves</source>
        <translation>Passi</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>Guarda</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Esporta...</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>Importa...</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Conserva</translation>
    </message>
    <message>
        <source>Delete the game of %1 with the score %2?</source>
        <extracomment>%1 is the date of the game, %2 its score.</extracomment>
        <translation>Eliminare la partita del %1 con %2 punti?</translation>
    </message>
    <message>
        <source>The game could not be deleted.</source>
        <translation>Non è stato possibile eliminare la partita.</translation>
    </message>
    <message>
        <source>The game is deleted.</source>
        <translation>La partita è eliminata.</translation>
    </message>
    <message>
        <source>%1 could not be written.</source>
        <extracomment>%1 is a file name.</extracomment>
        <translation>Non è stato possibile scrivere %1.</translation>
    </message>
    <message>
        <source>The game is saved as %1.</source>
        <extracomment>%1 is a file name.</extracomment>
        <translation>La partita è salvata come %1.</translation>
    </message>
    <message>
        <source>This game is kept however many games follow.</source>
        <translation>Questa partita è conservata, per quante partite seguano.</translation>
    </message>
    <message>
        <source>This game goes once enough newer games are saved.</source>
        <translation>Questa partita se ne andrà quando saranno salvate abbastanza partite più recenti.</translation>
    </message>
    <message>
        <source>%1 cannot be read.</source>
        <extracomment>%1 is a file name.</extracomment>
        <translation>Non è possibile leggere %1.</translation>
    </message>
    <message>
        <source>Checking %1...</source>
        <extracomment>%1 is a file name.</extracomment>
        <translation>Controllo di %1...</translation>
    </message>
    <message>
        <source>%1 is not imported: %2</source>
        <extracomment>%1 is a file name, %2 why it is no replay the game plays.</extracomment>
        <translation>%1 non è stato importato: %2</translation>
    </message>
    <message>
        <source>%1 could not be saved in the replays folder.</source>
        <extracomment>%1 is a file name.</extracomment>
        <translation>Non è stato possibile salvare %1 nella cartella dei replay.</translation>
    </message>
    <message>
        <source>%1 is imported and kept.</source>
        <extracomment>%1 is a file name.</extracomment>
        <translation>%1 è importato e conservato.</translation>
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
    <message>
        <source>tarvo2: QT_SCALE_FACTOR=%1 is not a scale the game can use: give a number from 1 to 8, or unset it</source>
        <translation>tarvo2: QT_SCALE_FACTOR=%1 non è una scala che il gioco possa usare: indica un numero da 1 a 8, oppure togli la variabile</translation>
    </message>
    <message>
        <source>tarvo2: the screen&apos;s scale, %1, is outside what the game can show (1 to 8); check QT_SCALE_FACTOR and QT_SCREEN_SCALE_FACTORS</source>
        <translation>tarvo2: la scala dello schermo, %1, è fuori da ciò che il gioco può mostrare (da 1 a 8); controlla QT_SCALE_FACTOR e QT_SCREEN_SCALE_FACTORS</translation>
    </message>
</context>
</TS>
