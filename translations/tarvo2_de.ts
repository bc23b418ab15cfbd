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
    <name>GameSession</name>
    <message>
        <source>The chosen pack of levels cannot be read any more. New games play the game&apos;s own levels.</source>
        <translation>Das gewählte Levelpaket kann nicht mehr gelesen werden. Neue Spiele spielen die Level des Spiels.</translation>
    </message>
</context>
<context>
    <name>KeyGuide</name>
    <message>
        <source>In the game:</source>
        <translation>Im Spiel:</translation>
    </message>
    <message>
        <source>In every window:</source>
        <translation>In jedem Fenster:</translation>
    </message>
    <message>
        <source>While watching a replay:</source>
        <translation>Beim Ansehen einer Wiederholung:</translation>
    </message>
    <message>
        <source>With a pad:</source>
        <translation>Mit einem Gamepad:</translation>
    </message>
    <message>
        <source>Your extra keys:</source>
        <translation>Deine zusätzlichen Tasten:</translation>
    </message>
    <message>
        <source>Keys and controls</source>
        <translation>Tasten und Steuerung</translation>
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
        <translation>Das Level hat keine Startschlange.</translation>
    </message>
    <message>
        <source>The snake meets a wall, a stone or the edge within four cells of its start (column %1, row %2).</source>
        <extracomment>%1 and %2 are the column and row of the cell.</extracomment>
        <translation>Die Schlange trifft innerhalb von vier Feldern nach ihrem Start auf eine Mauer, einen Stein oder den Rand (Spalte %1, Zeile %2).</translation>
    </message>
    <message>
        <source>The goal asks for %1 apples, but there are never more than %2.</source>
        <extracomment>%1 the apples the goal asks for, %2 the most there ever are.</extracomment>
        <translation>Das Ziel verlangt %1 Äpfel, aber es gibt nie mehr als %2.</translation>
    </message>
    <message>
        <source>The snake cannot reach the apple at column %1, row %2.</source>
        <translation>Die Schlange kann den Apfel in Spalte %1, Zeile %2 nicht erreichen.</translation>
    </message>
    <message>
        <source>The snake cannot reach any place where the exit opens.</source>
        <translation>Die Schlange kann keinen Ort erreichen, an dem sich der Ausgang öffnet.</translation>
    </message>
    <message>
        <source>Fixed cells drawn</source>
        <translation>Gezeichnete feste Felder</translation>
    </message>
    <message>
        <source>%1 random stones</source>
        <translation>%1 Zufallssteine</translation>
    </message>
    <message>
        <source>%1 random apples</source>
        <translation>%1 Zufallsäpfel</translation>
    </message>
    <message>
        <source>Ring style %1</source>
        <translation>Randstil %1</translation>
    </message>
    <message>
        <source>Start snake cut to %1</source>
        <translation>Startschlange gekürzt auf %1</translation>
    </message>
    <message>
        <source>Start snake drawn again</source>
        <translation>Startschlange neu gezeichnet</translation>
    </message>
    <message>
        <source>Level editor</source>
        <translation>Level-Editor</translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Runter</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>Schritte</translation>
    </message>
    <message>
        <source>Pack</source>
        <translation>Paket</translation>
    </message>
    <message>
        <source>Play (F5)</source>
        <translation>Spielen (F5)</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Export...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Stift</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linie</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rechteck</translation>
    </message>
    <message>
        <source>Start snake</source>
        <translation>Startschlange</translation>
    </message>
    <message>
        <source>Change a number</source>
        <translation>Zahl ändern</translation>
    </message>
    <message>
        <source>Change a rule</source>
        <translation>Regel ändern</translation>
    </message>
    <message>
        <source>Name the level</source>
        <translation>Level benennen</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Move interval (ms)</source>
        <translation>Schrittdauer (ms)</translation>
    </message>
    <message>
        <source>Speed step (ms an apple)</source>
        <translation>Beschleunigung (ms je Apfel)</translation>
    </message>
    <message>
        <source>Apple score</source>
        <translation>Punkte je Apfel</translation>
    </message>
    <message>
        <source>An eaten apple comes back</source>
        <translation>Ein gefressener Apfel kommt wieder</translation>
    </message>
    <message>
        <source>Apples that open the exit</source>
        <translation>Äpfel, die den Ausgang öffnen</translation>
    </message>
    <message>
        <source>Change the goal</source>
        <translation>Ziel ändern</translation>
    </message>
    <message>
        <source>Goal</source>
        <translation>Ziel</translation>
    </message>
    <message>
        <source>blank</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>Goal counter shows</source>
        <translation>Zielzähler zeigt</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keins</translation>
    </message>
    <message>
        <source>Time limit (clock ticks)</source>
        <translation>Zeitlimit (Uhrtakte)</translation>
    </message>
    <message>
        <source>Ticks before the first bonus square</source>
        <translation>Takte bis zum ersten Bonusfeld</translation>
    </message>
    <message>
        <source>Exit also opens at this score (0: no)</source>
        <translation>Ausgang öffnet auch bei dieser Punktzahl (0: nein)</translation>
    </message>
    <message>
        <source>No bonus squares nor mushrooms</source>
        <translation>Keine Bonusfelder und keine Pilze</translation>
    </message>
    <message>
        <source>The exit is drawn on the board</source>
        <translation>Der Ausgang ist aufs Spielfeld gezeichnet</translation>
    </message>
    <message>
        <source>The N square never comes</source>
        <translation>Das N-Feld kommt nie</translation>
    </message>
    <message>
        <source>The T square never comes</source>
        <translation>Das T-Feld kommt nie</translation>
    </message>
    <message>
        <source>up</source>
        <translation>nach oben</translation>
    </message>
    <message>
        <source>right</source>
        <translation>nach rechts</translation>
    </message>
    <message>
        <source>down</source>
        <translation>nach unten</translation>
    </message>
    <message>
        <source>left</source>
        <translation>nach links</translation>
    </message>
    <message>
        <source>The start snake would leave the board.</source>
        <translation>Die Startschlange würde das Spielfeld verlassen.</translation>
    </message>
    <message>
        <source>Change the start snake</source>
        <translation>Startschlange ändern</translation>
    </message>
    <message>
        <source>Start heading</source>
        <translation>Startrichtung</translation>
    </message>
    <message>
        <source>Start length</source>
        <translation>Startlänge</translation>
    </message>
    <message>
        <source>The board is built in this order: fixed cells you draw, and stones and apples that fall at random each time the level starts. Later steps draw over earlier ones. The framed cells are those of the chosen drawing.</source>
        <translation>Das Spielfeld wird in dieser Reihenfolge gebaut: feste Felder, die du zeichnest, sowie Steine und Äpfel, die bei jedem Start des Levels zufällig fallen. Spätere Schritte zeichnen über frühere. Die umrahmten Felder gehören zur gewählten Zeichnung.</translation>
    </message>
    <message>
        <source>Change a step</source>
        <translation>Schritt ändern</translation>
    </message>
    <message>
        <source>Add a step</source>
        <translation>Schritt hinzufügen</translation>
    </message>
    <message>
        <source>+ Drawing</source>
        <translation>+ Zeichnung</translation>
    </message>
    <message>
        <source>+ Stones</source>
        <translation>+ Steine</translation>
    </message>
    <message>
        <source>+ Apples</source>
        <translation>+ Äpfel</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Remove a step</source>
        <translation>Schritt entfernen</translation>
    </message>
    <message>
        <source>Change the pack</source>
        <translation>Paket ändern</translation>
    </message>
    <message>
        <source>Pack name</source>
        <translation>Paketname</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Autor</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>(no name)</source>
        <translation>(ohne Namen)</translation>
    </message>
    <message>
        <source>Place the start snake</source>
        <translation>Startschlange setzen</translation>
    </message>
    <message>
        <source>Choose a drawing step to draw into.</source>
        <translation>Wähle einen Zeichnungsschritt, in den du zeichnen willst.</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Zeichnen</translation>
    </message>
    <message>
        <source>Add a level</source>
        <translation>Level hinzufügen</translation>
    </message>
    <message>
        <source>Duplicate a level</source>
        <translation>Level kopieren</translation>
    </message>
    <message>
        <source>Delete a level</source>
        <translation>Level löschen</translation>
    </message>
    <message>
        <source>Move a level</source>
        <translation>Level verschieben</translation>
    </message>
    <message>
        <source>This level cannot be played yet: %1</source>
        <translation>Dieses Level ist noch nicht spielbar: %1</translation>
    </message>
    <message>
        <source>Clear the level</source>
        <translation>Level als geschafft eintragen</translation>
    </message>
    <message>
        <source>Level cleared: its game is kept with it.</source>
        <translation>Level geschafft: Das Spiel dazu wird mit ihm aufbewahrt.</translation>
    </message>
    <message>
        <source>The pack could not be saved. Nothing you drew is lost: save again, or export it elsewhere.</source>
        <translation>Das Paket konnte nicht gespeichert werden. Nichts, was du gezeichnet hast, ist verloren: Speichere noch einmal oder exportiere es woandershin.</translation>
    </message>
    <message>
        <source>Saved.</source>
        <translation>Gespeichert.</translation>
    </message>
    <message>
        <source>These levels have not been cleared in a test play: %1. Export the pack anyway?</source>
        <translation>Diese Level wurden in keinem Testspiel geschafft: %1. Das Paket trotzdem exportieren?</translation>
    </message>
    <message>
        <source>The file could not be written.</source>
        <translation>Die Datei konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Save the changes to the pack?</source>
        <translation>Die Änderungen am Paket speichern?</translation>
    </message>
    <message>
        <source>Test play: level %1</source>
        <extracomment>%1 is the level&apos;s number in its pack.</extracomment>
        <translation>Testspiel: Level %1</translation>
    </message>
    <message>
        <source>The level editor was closed before the pack %1 was saved. Take back what was drawn?</source>
        <translation>Der Level-Editor wurde geschlossen, bevor das Paket %1 gespeichert war. Das Gezeichnete zurückholen?</translation>
    </message>
    <message>
        <source>Box exit</source>
        <translation>Box-Ausgang</translation>
    </message>
    <message>
        <source>Door</source>
        <translation>Tür</translation>
    </message>
    <message>
        <source>The box exit opens inside the fence, with at most four doors; place it first.</source>
        <translation>Der Box-Ausgang liegt innerhalb des Zauns, mit höchstens vier Türen; setze ihn zuerst.</translation>
    </message>
    <message>
        <source>Change the box exit</source>
        <translation>Box-Ausgang ändern</translation>
    </message>
    <message>
        <source>Move a step</source>
        <translation>Schritt verschieben</translation>
    </message>
</context>
<context>
    <name>Pad</name>
    <message>
        <source>Pad connected: %1</source>
        <extracomment>%1 is the pad&apos;s name as the pad gives it (&quot;Xbox 360 Controller&quot;).</extracomment>
        <translation>Gamepad verbunden: %1</translation>
    </message>
    <message>
        <source>Pad disconnected: %1</source>
        <translation>Gamepad getrennt: %1</translation>
    </message>
    <message>
        <source>steer, move</source>
        <translation>steuern, wählen</translation>
    </message>
    <message>
        <source>play again, OK</source>
        <translation>noch einmal, OK</translation>
    </message>
    <message>
        <source>back</source>
        <translation>zurück</translation>
    </message>
    <message>
        <source>new game</source>
        <translation>neues Spiel</translation>
    </message>
    <message>
        <source>training</source>
        <translation>Training</translation>
    </message>
    <message>
        <source>pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>quit</source>
        <translation>beenden</translation>
    </message>
    <message>
        <source>zoom out</source>
        <translation>verkleinern</translation>
    </message>
    <message>
        <source>zoom in</source>
        <translation>vergrößern</translation>
    </message>
    <message>
        <source>help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>D-pad, left stick</source>
        <translation>Steuerkreuz, linker Stick</translation>
    </message>
    <message>
        <source>top ten, watch a game</source>
        <translation>Bestenliste, Spiel ansehen</translation>
    </message>
    <message>
        <source>options, next level</source>
        <translation>Optionen, nächstes Level</translation>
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
        <translation>Bestenliste</translation>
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
        <translation>Geschafft!</translation>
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
    <name>SaveFailure</name>
    <message>
        <source>the folder %1 is read-only.</source>
        <translation>der Ordner %1 ist schreibgeschützt.</translation>
    </message>
    <message>
        <source>the file %1 is write-protected.</source>
        <translation>die Datei %1 ist schreibgeschützt.</translation>
    </message>
    <message>
        <source>%1 is not an ordinary file.</source>
        <translation>%1 ist keine gewöhnliche Datei.</translation>
    </message>
    <message>
        <source>%1 is a link to a place that does not exist.</source>
        <translation>%1 ist ein Verweis auf einen Ort, den es nicht gibt.</translation>
    </message>
    <message>
        <source>the folder %1 does not exist.</source>
        <translation>den Ordner %1 gibt es nicht.</translation>
    </message>
    <message>
        <source>the file %1 has been removed.</source>
        <translation>die Datei %1 wurde entfernt.</translation>
    </message>
    <message>
        <source>the disk is full.</source>
        <translation>der Datenträger ist voll.</translation>
    </message>
    <message>
        <source>%1 could not be written (%2).</source>
        <extracomment>%2 is the system&apos;s own words for the error, in English.</extracomment>
        <translation>%1 konnte nicht geschrieben werden (%2).</translation>
    </message>
    <message>
        <source>%1 could not be written.</source>
        <translation>%1 konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Your score could not be saved: %1 The table keeps it until you close the game.</source>
        <extracomment>%1 is the reason, the end of a sentence (&quot;the disk is full.&quot;).</extracomment>
        <translation>Dein Ergebnis konnte nicht gespeichert werden: %1 Die Tabelle behält es, bis du das Spiel schließt.</translation>
    </message>
    <message>
        <source>Your options could not be saved: %1 They stay as you chose them until you close the game.</source>
        <extracomment>%1 is the reason, the end of a sentence (&quot;the disk is full.&quot;).</extracomment>
        <translation>Deine Optionen konnten nicht gespeichert werden: %1 Sie bleiben, wie du sie gewählt hast, bis du das Spiel schließt.</translation>
    </message>
    <message>
        <source>Your zoom and key choices could not be saved: %1 They stay as you chose them until you close the game.</source>
        <extracomment>%1 is the reason, the end of a sentence (&quot;the disk is full.&quot;).</extracomment>
        <translation>Deine Zoom- und Tastenwahl konnte nicht gespeichert werden: %1 Sie bleibt, wie du sie gewählt hast, bis du das Spiel schließt.</translation>
    </message>
    <message>
        <source>Your score waits to be saved: another program is using %1. It is saved as soon as that program lets go of the file.</source>
        <extracomment>%1 is the score file&apos;s path.</extracomment>
        <translation>Dein Ergebnis wartet aufs Speichern: Ein anderes Programm benutzt %1. Es wird gespeichert, sobald dieses Programm die Datei freigibt.</translation>
    </message>
    <message>
        <source>Your score has been saved.</source>
        <translation>Dein Ergebnis wurde gespeichert.</translation>
    </message>
    <message>
        <source>The replay of this game could not be saved: %1 The game goes on as before.</source>
        <extracomment>%1 is the reason, the end of a sentence (&quot;the disk is full.&quot;).</extracomment>
        <translation>Die Wiederholung dieses Spiels konnte nicht gespeichert werden: %1 Das Spiel geht weiter wie bisher.</translation>
    </message>
    <message>
        <source>Your score still waits to be saved: another program is using %1. It is kept, and saved the next time Tarvo2 starts.</source>
        <extracomment>%1 is the score file&apos;s path.</extracomment>
        <translation>Dein Ergebnis wartet noch aufs Speichern: Ein anderes Programm benutzt %1. Es wird aufbewahrt und beim nächsten Start von Tarvo2 gespeichert.</translation>
    </message>
    <message>
        <source>The score that waited when Tarvo2 last ended has been saved in the top ten.</source>
        <translation>Das Ergebnis, das beim letzten Beenden von Tarvo2 noch wartete, ist jetzt in der Bestenliste gespeichert.</translation>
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
        <translation>F1 und 1 starten ein neues Spiel</translation>
    </message>
    <message>
        <source>F2 and 2 start a training game</source>
        <translation>F2 und 2 starten ein Training</translation>
    </message>
    <message>
        <source>F3 and 3 open the options</source>
        <translation>F3 und 3 öffnen die Optionen</translation>
    </message>
    <message>
        <source>F4 and 4 show the top ten</source>
        <translation>F4 und 4 zeigen die Bestenliste</translation>
    </message>
    <message>
        <source>F5 and 5 show the help</source>
        <translation>F5 und 5 zeigen die Hilfe</translation>
    </message>
    <message>
        <source>F6, 6 and Esc ask to quit</source>
        <translation>F6, 6 und Esc fragen, ob du aufhören willst</translation>
    </message>
    <message>
        <source>P and Pause pause the game</source>
        <translation>P und Pause halten das Spiel an</translation>
    </message>
    <message>
        <source>Enter and Space start a new game after a finished one</source>
        <translation>Enter und Leertaste starten nach dem Spielende ein neues</translation>
    </message>
    <message>
        <source>the Up arrow and keypad 8 steer up</source>
        <translation>Pfeil hoch und Num 8 steuern nach oben</translation>
    </message>
    <message>
        <source>the Right arrow and keypad 6 steer right</source>
        <translation>Pfeil rechts und Num 6 steuern nach rechts</translation>
    </message>
    <message>
        <source>the Down arrow and keypad 2 steer down</source>
        <translation>Pfeil runter und Num 2 steuern nach unten</translation>
    </message>
    <message>
        <source>the Left arrow and keypad 4 steer left</source>
        <translation>Pfeil links und Num 4 steuern nach links</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Runter</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>That key</source>
        <extracomment>Stands for a key without a name in &quot;%1 cannot be chosen: ...&quot;.</extracomment>
        <translation>Diese Taste</translation>
    </message>
    <message>
        <source>%1 cannot be chosen: %2.</source>
        <extracomment>%1 is the key (&quot;F1&quot;, &quot;That key&quot;), %2 what the key already does (&quot;F1 and 1 start a new game&quot;).</extracomment>
        <translation>%1 ist nicht wählbar: %2.</translation>
    </message>
    <message>
        <source>That key cannot be chosen.</source>
        <translation>Diese Taste ist nicht wählbar.</translation>
    </message>
    <message>
        <source>%1 cannot be chosen: it is already the key for %2.</source>
        <extracomment>%1 is the key, %2 the command it already serves: Up, Right, Down, Left or Pause.</extracomment>
        <translation>%1 ist nicht wählbar: schon die Taste für %2.</translation>
    </message>
    <message>
        <source>F11 switches full screen</source>
        <translation>F11 schaltet den Vollbildmodus um</translation>
    </message>
    <message>
        <source>Ctrl with Plus, Minus, Equals or 0 changes the zoom</source>
        <translation>Strg mit Plus, Minus, Gleich oder 0 ändert den Zoom</translation>
    </message>
    <message>
        <source>F8 shows the replays</source>
        <translation>F8 zeigt die Wiederholungen</translation>
    </message>
    <message>
        <source>F9 shows the levels</source>
        <translation>F9 zeigt die Level</translation>
    </message>
    <message>
        <source>F7 lists your games</source>
        <translation>F7 listet deine Spiele</translation>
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
    <name>TKeysForm</name>
    <message>
        <source>Up</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Up arrow, keypad 8</source>
        <translation>Pfeil hoch, Num 8</translation>
    </message>
    <message>
        <source>Press the key for Up.</source>
        <translation>Drück die Taste für Hoch.</translation>
    </message>
    <message>
        <source>%1 now steers up.</source>
        <translation>%1 steuert jetzt nach oben.</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Right arrow, keypad 6</source>
        <translation>Pfeil rechts, Num 6</translation>
    </message>
    <message>
        <source>Press the key for Right.</source>
        <translation>Drück die Taste für Rechts.</translation>
    </message>
    <message>
        <source>%1 now steers right.</source>
        <translation>%1 steuert jetzt nach rechts.</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Runter</translation>
    </message>
    <message>
        <source>Down arrow, keypad 2</source>
        <translation>Pfeil runter, Num 2</translation>
    </message>
    <message>
        <source>Press the key for Down.</source>
        <translation>Drück die Taste für Runter.</translation>
    </message>
    <message>
        <source>%1 now steers down.</source>
        <translation>%1 steuert jetzt nach unten.</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Left arrow, keypad 4</source>
        <translation>Pfeil links, Num 4</translation>
    </message>
    <message>
        <source>Press the key for Left.</source>
        <translation>Drück die Taste für Links.</translation>
    </message>
    <message>
        <source>%1 now steers left.</source>
        <translation>%1 steuert jetzt nach links.</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>P, Pause</source>
        <translation>P, Pause</translation>
    </message>
    <message>
        <source>Press the key for Pause.</source>
        <translation>Drück die Taste für Pause.</translation>
    </message>
    <message>
        <source>%1 now pauses.</source>
        <translation>%1 hält jetzt das Spiel an.</translation>
    </message>
    <message>
        <source>Click a key button, then press the key. Keys count by their place on the keyboard.</source>
        <translation>Klick auf einen Knopf, dann drück die Taste. Es zählt ihr Platz auf der Tastatur.</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasten</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Befehl</translation>
    </message>
    <message>
        <source>Fixed keys</source>
        <translation>Feste Tasten</translation>
    </message>
    <message>
        <source>Your key</source>
        <translation>Deine Taste</translation>
    </message>
    <message>
        <source>WASD</source>
        <translation>WASD</translation>
    </message>
    <message>
        <source>No extra keys</source>
        <translation>Alle löschen</translation>
    </message>
    <message>
        <source>Press a key</source>
        <translation>Taste drücken</translation>
    </message>
    <message>
        <source>%1 The key stays as it was.</source>
        <extracomment>%1 is why the key was refused, a whole sentence.</extracomment>
        <translation>%1 Die Taste bleibt, wie sie war.</translation>
    </message>
    <message>
        <source>W, A, S and D steer.</source>
        <translation>W, A, S und D steuern.</translation>
    </message>
    <message>
        <source>Only the fixed keys steer and pause.</source>
        <translation>Nur die festen Tasten steuern und pausieren.</translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>A key button&apos;s text when the command has no extra key.</extracomment>
        <translation>keine</translation>
    </message>
    <message>
        <source>D-pad or stick up</source>
        <translation>Kreuz/Stick hoch</translation>
    </message>
    <message>
        <source>D-pad or stick right</source>
        <translation>Kreuz/Stick rechts</translation>
    </message>
    <message>
        <source>D-pad or stick down</source>
        <translation>Kreuz/Stick runter</translation>
    </message>
    <message>
        <source>D-pad or stick left</source>
        <translation>Kreuz/Stick links</translation>
    </message>
    <message>
        <source>Pad</source>
        <translation>Gamepad</translation>
    </message>
    <message>
        <source>Pad: %1</source>
        <extracomment>%1 is the connected pad&apos;s name as it gives it, or the names of two.</extracomment>
        <translation>Gamepad: %1</translation>
    </message>
</context>
<context>
    <name>TLevelsForm</name>
    <message>
        <source>The file is too large for a pack of levels.</source>
        <translation>Die Datei ist zu groß für ein Levelpaket.</translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation>Die Datei kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>Packs of levels (*.tarvo2-levels)</source>
        <translation>Levelpakete (*.tarvo2-levels)</translation>
    </message>
    <message>
        <source>Export a pack of levels</source>
        <translation>Levelpaket exportieren</translation>
    </message>
    <message>
        <source>Import a pack of levels</source>
        <translation>Levelpaket importieren</translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Autor</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Bester</translation>
    </message>
    <message>
        <source>Start at level:</source>
        <translation>Start bei Level:</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Spielen</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>Import...</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Export...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Add the pack &quot;%1&quot; by %2, %3 levels?</source>
        <translation>Das Paket „%1“ von %2 mit %3 Leveln hinzufügen?</translation>
    </message>
    <message>
        <source>%1 is not a pack of levels. %2</source>
        <translation>%1 ist kein Levelpaket. %2</translation>
    </message>
    <message>
        <source>The pack &quot;%1&quot; is already there. Replace it with this one?</source>
        <translation>Das Paket „%1“ ist schon da. Durch dieses ersetzen?</translation>
    </message>
    <message>
        <source>Added: %1</source>
        <translation>Hinzugefügt: %1</translation>
    </message>
    <message>
        <source>This pack has the id of the game&apos;s own levels and cannot be added.</source>
        <translation>Dieses Paket hat die Kennung der Level des Spiels und kann nicht hinzugefügt werden.</translation>
    </message>
    <message>
        <source>The pack could not be kept in %1.</source>
        <translation>Das Paket konnte nicht in %1 gespeichert werden.</translation>
    </message>
    <message>
        <source>%1 could not be written.</source>
        <translation>%1 konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Exported to %1</source>
        <translation>Exportiert nach %1</translation>
    </message>
    <message>
        <source>Delete the pack &quot;%1&quot;?</source>
        <translation>Das Paket „%1“ löschen?</translation>
    </message>
    <message>
        <source>Delete the file %1? It is not a pack of levels.</source>
        <translation>Die Datei %1 löschen? Sie ist kein Levelpaket.</translation>
    </message>
    <message>
        <source>New pack...</source>
        <translation>Neues Paket...</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Bearbeiten...</translation>
    </message>
    <message>
        <source>Level %1 of this pack cannot be played through yet: mend it in the editor first.</source>
        <translation>Level %1 dieses Pakets ist noch nicht durchspielbar: Repariere es zuerst im Editor.</translation>
    </message>
    <message>
        <source>Every level of this pack is cleared.</source>
        <translation>Jedes Level dieses Pakets ist geschafft.</translation>
    </message>
    <message>
        <source>Levels cleared: %1 of %2.</source>
        <extracomment>%1 levels of %2 have a clear: a game that completes them.</extracomment>
        <translation>Geschaffte Level: %1 von %2.</translation>
    </message>
    <message>
        <source>Start the new pack as a copy of the game&apos;s own sixteen levels? (No: one empty level.)</source>
        <translation>Das neue Paket als Kopie der sechzehn Level des Spiels beginnen? (Nein: ein leeres Level.)</translation>
    </message>
    <message>
        <source>My levels</source>
        <translation>Meine Level</translation>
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
    <message>
        <source>Quick turns</source>
        <translation>Flinke Kurven</translation>
    </message>
    <message>
        <source>Keys...</source>
        <translation>Tasten...</translation>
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
        <translation>Bestenliste</translation>
    </message>
    <message>
        <source>Enter your name</source>
        <translation>Dein Name, bitte</translation>
    </message>
    <message>
        <source>“%1” cannot be stored in a name: names take only letters of the Latin alphabet, digits and signs.</source>
        <extracomment>%1 is the character that was typed and refused.</extracomment>
        <translation>„%1“ kann nicht in einem Namen gespeichert werden: Namen kennen nur Buchstaben des lateinischen Alphabets, Ziffern und Zeichen.</translation>
    </message>
</context>
<context>
    <name>WatchWindow</name>
    <message>
        <source>There is no replay of this game.</source>
        <translation>Von diesem Spiel gibt es keine Wiederholung.</translation>
    </message>
    <message>
        <source>Replay</source>
        <translation>Wiederholung</translation>
    </message>
    <message>
        <source>This replay cannot be played: %1</source>
        <extracomment>%1 is the reason.</extracomment>
        <translation>Diese Wiederholung kann nicht abgespielt werden: %1</translation>
    </message>
    <message>
        <source>paused</source>
        <translation>angehalten</translation>
    </message>
    <message>
        <source>the end</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>the file %1 cannot be read.</source>
        <translation>die Datei %1 kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Checking the replay: %1 %</source>
        <extracomment>%1 is how much of the replay is checked, in per cent.</extracomment>
        <translation>Die Wiederholung wird geprüft: %1 %</translation>
    </message>
    <message>
        <source>This file is not a Tarvo2 replay.</source>
        <translation>Diese Datei ist keine Tarvo2-Wiederholung.</translation>
    </message>
    <message>
        <source>This replay is of format %1; this version of Tarvo2 plays format %2.</source>
        <translation>Diese Wiederholung hat das Format %1; diese Version von Tarvo2 spielt das Format %2.</translation>
    </message>
    <message>
        <source>The replay does not say its score.</source>
        <translation>Die Wiederholung nennt ihre Punktzahl nicht.</translation>
    </message>
    <message>
        <source>A number of the replay&apos;s description is damaged.</source>
        <translation>Eine Zahl in der Beschreibung der Wiederholung ist beschädigt.</translation>
    </message>
    <message>
        <source>line %1 is longer than %2 bytes.</source>
        <extracomment>%1 is a line number, %2 a count of bytes.</extracomment>
        <translation>Zeile %1 ist länger als %2 Bytes.</translation>
    </message>
    <message>
        <source>line %1 starts a second game.</source>
        <translation>Zeile %1 beginnt ein zweites Spiel.</translation>
    </message>
    <message>
        <source>line %1 comes after the end of the game.</source>
        <translation>Zeile %1 kommt nach dem Ende des Spiels.</translation>
    </message>
    <message>
        <source>the game ends with the score %1, the replay says %2.</source>
        <translation>das Spiel endet mit %1 Punkten, die Wiederholung sagt %2.</translation>
    </message>
    <message>
        <source>the game ends on level %1, the replay says %2.</source>
        <translation>das Spiel endet auf Level %1, die Wiederholung sagt %2.</translation>
    </message>
    <message>
        <source>line %1 is not one a recording of the game writes.</source>
        <extracomment>%1 is a line number.</extracomment>
        <translation>Zeile %1 ist keine, die eine Aufnahme des Spiels schreibt.</translation>
    </message>
    <message>
        <source>No game has been recorded yet.</source>
        <translation>Es wurde noch kein Spiel aufgezeichnet.</translation>
    </message>
    <message>
        <source>Space: pause</source>
        <translation>Leertaste: Pause</translation>
    </message>
    <message>
        <source>+ -: speed</source>
        <translation>+ -: Tempo</translation>
    </message>
    <message>
        <source>Right: one step</source>
        <translation>Rechts: ein Schritt</translation>
    </message>
    <message>
        <source>N: next level</source>
        <translation>N: nächstes Level</translation>
    </message>
    <message>
        <source>Esc: leave</source>
        <translation>Esc: Ende</translation>
    </message>
    <message>
        <source>The pack of levels this replay holds is not the one it was recorded on.</source>
        <translation>Das Levelpaket in dieser Wiederholung ist nicht das, auf dem sie aufgenommen wurde.</translation>
    </message>
    <message>
        <source>Left: one step back</source>
        <translation>Links: ein Schritt zurück</translation>
    </message>
</context>
<context>
    <name>YourGames</name>
    <message>
        <source>game</source>
        <translation>Spiel</translation>
    </message>
    <message>
        <source>training</source>
        <translation>Training</translation>
    </message>
    <message>
        <source>built-in</source>
        <translation>eingebaut</translation>
    </message>
    <message>
        <source>Replays (*.tarvo2-replay)</source>
        <translation>Wiederholungen (*.tarvo2-replay)</translation>
    </message>
    <message>
        <source>Export a replay</source>
        <translation>Eine Wiederholung exportieren</translation>
    </message>
    <message>
        <source>Import a replay</source>
        <translation>Eine Wiederholung importieren</translation>
    </message>
    <message>
        <source>Your games</source>
        <translation>Deine Spiele</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>Pack</source>
        <translation>Paket</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Moves</source>
        <translation>Züge</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>Ansehen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Export...</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>Import...</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Behalten</translation>
    </message>
    <message>
        <source>Delete the game of %1 with the score %2?</source>
        <extracomment>%1 is the date of the game, %2 its score.</extracomment>
        <translation>Das Spiel vom %1 mit %2 Punkten löschen?</translation>
    </message>
    <message>
        <source>The game could not be deleted.</source>
        <translation>Das Spiel konnte nicht gelöscht werden.</translation>
    </message>
    <message>
        <source>The game is deleted.</source>
        <translation>Das Spiel ist gelöscht.</translation>
    </message>
    <message>
        <source>%1 could not be written.</source>
        <extracomment>%1 is a file name.</extracomment>
        <translation>%1 konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>The game is saved as %1.</source>
        <extracomment>%1 is a file name.</extracomment>
        <translation>Das Spiel ist als %1 gespeichert.</translation>
    </message>
    <message>
        <source>This game is kept however many games follow.</source>
        <translation>Dieses Spiel bleibt, wie viele Spiele auch folgen.</translation>
    </message>
    <message>
        <source>This game goes once enough newer games are saved.</source>
        <translation>Dieses Spiel verschwindet, sobald genug neuere Spiele gespeichert sind.</translation>
    </message>
    <message>
        <source>%1 cannot be read.</source>
        <extracomment>%1 is a file name.</extracomment>
        <translation>%1 kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Checking %1...</source>
        <extracomment>%1 is a file name.</extracomment>
        <translation>%1 wird geprüft...</translation>
    </message>
    <message>
        <source>%1 is not imported: %2</source>
        <extracomment>%1 is a file name, %2 why it is no replay the game plays.</extracomment>
        <translation>%1 wurde nicht importiert: %2</translation>
    </message>
    <message>
        <source>%1 could not be saved in the replays folder.</source>
        <extracomment>%1 is a file name.</extracomment>
        <translation>%1 konnte nicht im Ordner der Wiederholungen gespeichert werden.</translation>
    </message>
    <message>
        <source>%1 is imported and kept.</source>
        <extracomment>%1 is a file name.</extracomment>
        <translation>%1 ist importiert und wird behalten.</translation>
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
    <message>
        <source>tarvo2: QT_SCALE_FACTOR=%1 is not a scale the game can use: give a number from 1 to 8, or unset it</source>
        <translation>tarvo2: QT_SCALE_FACTOR=%1 ist kein Maßstab, den das Spiel verwenden kann: gib eine Zahl von 1 bis 8 an oder entferne die Variable</translation>
    </message>
    <message>
        <source>tarvo2: the screen&apos;s scale, %1, is outside what the game can show (1 to 8); check QT_SCALE_FACTOR and QT_SCREEN_SCALE_FACTORS</source>
        <translation>tarvo2: Der Maßstab des Bildschirms, %1, liegt außerhalb dessen, was das Spiel zeigen kann (1 bis 8); prüfe QT_SCALE_FACTOR und QT_SCREEN_SCALE_FACTORS</translation>
    </message>
</context>
</TS>
