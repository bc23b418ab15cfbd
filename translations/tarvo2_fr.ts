<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Desktop</name>
    <message>
        <source>Snake Game</source>
        <extracomment>Desktop menu: the kind of program.</extracomment>
        <translation>Jeu de serpent</translation>
    </message>
    <message>
        <source>Steer a hungry snake through sixteen walled levels</source>
        <extracomment>Desktop menu and software centre: one line about the game.</extracomment>
        <translation>Guide un serpent affamé à travers seize niveaux entourés de murs</translation>
    </message>
    <message>
        <source>snake;arcade;apples;</source>
        <extracomment>Desktop menu search words, each ending with a semicolon.</extracomment>
        <translation>serpent;arcade;pommes;</translation>
    </message>
    <message>
        <source>Tarvo2 is a snake arcade game. Steer the snake with the arrow keys, eat the apples to grow longer and faster, and leave each level through its exit once enough apples are eaten. Stones, fences, walls, bricks and the snake&apos;s own body are fatal.</source>
        <translation>Tarvo2 est un jeu d&apos;arcade de serpent. Dirige le serpent avec les touches fléchées, mange les pommes pour devenir plus long et plus rapide, et quitte chaque niveau par sa sortie une fois assez de pommes mangées. Les pierres, les clôtures, les murs, les briques et le corps du serpent lui-même sont mortels.</translation>
    </message>
    <message>
        <source>Sixteen fixed levels, each with its own walls, speed, apple goal and time limit</source>
        <translation>Seize niveaux fixes, chacun avec ses murs, sa vitesse, son objectif de pommes et son temps limite</translation>
    </message>
    <message>
        <source>A training game on a random board with as many stones and apples as you choose</source>
        <translation>Une partie d&apos;entraînement sur un plateau aléatoire avec autant de pierres et de pommes que tu veux</translation>
    </message>
    <message>
        <source>Letter bonus squares and mushrooms that come and go on a clock</source>
        <translation>Des cases bonus à lettres et des champignons qui vont et viennent au fil du temps</translation>
    </message>
    <message>
        <source>Extra lives at 5000, 10000 and 16000 points</source>
        <translation>Des vies en plus à 5000, 10000 et 16000 points</translation>
    </message>
    <message>
        <source>A top-ten table of the best scores</source>
        <translation>Un tableau des dix meilleurs scores</translation>
    </message>
    <message>
        <source>A level in play</source>
        <extracomment>Software centre: the caption of a screenshot.</extracomment>
        <translation>Un niveau en cours de jeu</translation>
    </message>
</context>
<context>
    <name>GameSession</name>
    <message>
        <source>The chosen pack of levels cannot be read any more. New games play the game&apos;s own levels.</source>
        <translation>Le pack de niveaux choisi ne peut plus être lu. Les nouvelles parties jouent les niveaux du jeu.</translation>
    </message>
</context>
<context>
    <name>KeyGuide</name>
    <message>
        <source>In the game:</source>
        <translation>En jeu&#xa0;:</translation>
    </message>
    <message>
        <source>In every window:</source>
        <translation>Dans toutes les fenêtres&#xa0;:</translation>
    </message>
    <message>
        <source>While watching a replay:</source>
        <translation>En regardant un replay&#xa0;:</translation>
    </message>
    <message>
        <source>With a pad:</source>
        <translation>Avec une manette&#xa0;:</translation>
    </message>
    <message>
        <source>Your extra keys:</source>
        <translation>Tes touches en plus&#xa0;:</translation>
    </message>
    <message>
        <source>Keys and controls</source>
        <translation>Touches et commandes</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is a key or a pad&apos;s button, %2 what it does or the extra key of a command (&quot;Up: W&quot;).</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>LevelEditor</name>
    <message>
        <source>The level has no start snake.</source>
        <translation>Le niveau n&apos;a pas de serpent de départ.</translation>
    </message>
    <message>
        <source>The snake meets a wall, a stone or the edge within four cells of its start (column %1, row %2).</source>
        <extracomment>%1 and %2 are the column and row of the cell.</extracomment>
        <translation>Le serpent rencontre un mur, une pierre ou le bord à moins de quatre cases de son départ (colonne %1, ligne %2).</translation>
    </message>
    <message>
        <source>The goal asks for %1 apples, but there are never more than %2.</source>
        <extracomment>%1 the apples the goal asks for, %2 the most there ever are.</extracomment>
        <translation>L&apos;objectif demande %1 pommes, mais il n&apos;y en a jamais plus de %2.</translation>
    </message>
    <message>
        <source>The snake cannot reach the apple at column %1, row %2.</source>
        <translation>Le serpent ne peut pas atteindre la pomme en colonne %1, ligne %2.</translation>
    </message>
    <message>
        <source>The snake cannot reach any place where the exit opens.</source>
        <translation>Le serpent ne peut atteindre aucun endroit où s&apos;ouvre la sortie.</translation>
    </message>
    <message>
        <source>Fixed cells drawn</source>
        <translation>Cases fixes dessinées</translation>
    </message>
    <message>
        <source>%1 random stones</source>
        <translation>%1 pierres au hasard</translation>
    </message>
    <message>
        <source>%1 random apples</source>
        <translation>%1 pommes au hasard</translation>
    </message>
    <message>
        <source>Ring style %1</source>
        <translation>Style de bordure %1</translation>
    </message>
    <message>
        <source>Start snake cut to %1</source>
        <translation>Serpent de départ réduit à %1</translation>
    </message>
    <message>
        <source>Start snake drawn again</source>
        <translation>Serpent de départ redessiné</translation>
    </message>
    <message>
        <source>Level editor</source>
        <translation>Éditeur de niveaux</translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>Niveaux</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Dupliquer</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Monter</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Descendre</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>Étapes</translation>
    </message>
    <message>
        <source>Pack</source>
        <translation>Pack</translation>
    </message>
    <message>
        <source>Play (F5)</source>
        <translation>Jouer (F5)</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Exporter...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Crayon</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>Start snake</source>
        <translation>Serpent de départ</translation>
    </message>
    <message>
        <source>Change a number</source>
        <translation>Changer un nombre</translation>
    </message>
    <message>
        <source>Change a rule</source>
        <translation>Changer une règle</translation>
    </message>
    <message>
        <source>Name the level</source>
        <translation>Nommer le niveau</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Move interval (ms)</source>
        <translation>Intervalle de déplacement (ms)</translation>
    </message>
    <message>
        <source>Speed step (ms an apple)</source>
        <translation>Accélération (ms par pomme)</translation>
    </message>
    <message>
        <source>Apple score</source>
        <translation>Points par pomme</translation>
    </message>
    <message>
        <source>An eaten apple comes back</source>
        <translation>Une pomme mangée revient</translation>
    </message>
    <message>
        <source>Apples that open the exit</source>
        <translation>Pommes qui ouvrent la sortie</translation>
    </message>
    <message>
        <source>Change the goal</source>
        <translation>Changer l&apos;objectif</translation>
    </message>
    <message>
        <source>Goal</source>
        <translation>Objectif</translation>
    </message>
    <message>
        <source>blank</source>
        <translation>vide</translation>
    </message>
    <message>
        <source>Goal counter shows</source>
        <translation>Le compteur d&apos;objectif affiche</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucun</translation>
    </message>
    <message>
        <source>Time limit (clock ticks)</source>
        <translation>Temps limite (tops d&apos;horloge)</translation>
    </message>
    <message>
        <source>Ticks before the first bonus square</source>
        <translation>Tops avant la première case bonus</translation>
    </message>
    <message>
        <source>Exit also opens at this score (0: no)</source>
        <translation>La sortie s&apos;ouvre aussi à ce score (0&#xa0;: non)</translation>
    </message>
    <message>
        <source>No bonus squares nor mushrooms</source>
        <translation>Ni cases bonus ni champignons</translation>
    </message>
    <message>
        <source>The exit is drawn on the board</source>
        <translation>La sortie est dessinée sur le plateau</translation>
    </message>
    <message>
        <source>The N square never comes</source>
        <translation>La case N ne vient jamais</translation>
    </message>
    <message>
        <source>The T square never comes</source>
        <translation>La case T ne vient jamais</translation>
    </message>
    <message>
        <source>up</source>
        <translation>haut</translation>
    </message>
    <message>
        <source>right</source>
        <translation>droite</translation>
    </message>
    <message>
        <source>down</source>
        <translation>bas</translation>
    </message>
    <message>
        <source>left</source>
        <translation>gauche</translation>
    </message>
    <message>
        <source>The start snake would leave the board.</source>
        <translation>Le serpent de départ sortirait du plateau.</translation>
    </message>
    <message>
        <source>Change the start snake</source>
        <translation>Changer le serpent de départ</translation>
    </message>
    <message>
        <source>Start heading</source>
        <translation>Direction de départ</translation>
    </message>
    <message>
        <source>Start length</source>
        <translation>Longueur de départ</translation>
    </message>
    <message>
        <source>The board is built in this order: fixed cells you draw, and stones and apples that fall at random each time the level starts. Later steps draw over earlier ones. The framed cells are those of the chosen drawing.</source>
        <translation>Le plateau se construit dans cet ordre&#xa0;: les cases fixes que tu dessines, puis les pierres et les pommes qui tombent au hasard à chaque début du niveau. Les étapes suivantes dessinent par-dessus les précédentes. Les cases encadrées sont celles du dessin choisi.</translation>
    </message>
    <message>
        <source>Change a step</source>
        <translation>Changer une étape</translation>
    </message>
    <message>
        <source>Add a step</source>
        <translation>Ajouter une étape</translation>
    </message>
    <message>
        <source>+ Drawing</source>
        <translation>+ Dessin</translation>
    </message>
    <message>
        <source>+ Stones</source>
        <translation>+ Pierres</translation>
    </message>
    <message>
        <source>+ Apples</source>
        <translation>+ Pommes</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Remove a step</source>
        <translation>Retirer une étape</translation>
    </message>
    <message>
        <source>Change the pack</source>
        <translation>Changer le pack</translation>
    </message>
    <message>
        <source>Pack name</source>
        <translation>Nom du pack</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Auteur</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>(no name)</source>
        <translation>(sans nom)</translation>
    </message>
    <message>
        <source>Place the start snake</source>
        <translation>Placer le serpent de départ</translation>
    </message>
    <message>
        <source>Choose a drawing step to draw into.</source>
        <translation>Choisis une étape de dessin dans laquelle dessiner.</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Dessiner</translation>
    </message>
    <message>
        <source>Add a level</source>
        <translation>Ajouter un niveau</translation>
    </message>
    <message>
        <source>Duplicate a level</source>
        <translation>Dupliquer un niveau</translation>
    </message>
    <message>
        <source>Delete a level</source>
        <translation>Supprimer un niveau</translation>
    </message>
    <message>
        <source>Move a level</source>
        <translation>Déplacer un niveau</translation>
    </message>
    <message>
        <source>This level cannot be played yet: %1</source>
        <translation>Ce niveau ne peut pas encore être joué&#xa0;: %1</translation>
    </message>
    <message>
        <source>Clear the level</source>
        <translation>Marquer le niveau comme terminé</translation>
    </message>
    <message>
        <source>Level cleared: its game is kept with it.</source>
        <translation>Niveau terminé&#xa0;: sa partie est gardée avec lui.</translation>
    </message>
    <message>
        <source>The pack could not be saved. Nothing you drew is lost: save again, or export it elsewhere.</source>
        <translation>Le pack n&apos;a pas pu être enregistré. Rien de ce que tu as dessiné n&apos;est perdu&#xa0;: enregistre à nouveau, ou exporte-le ailleurs.</translation>
    </message>
    <message>
        <source>Saved.</source>
        <translation>Enregistré.</translation>
    </message>
    <message>
        <source>These levels have not been cleared in a test play: %1. Export the pack anyway?</source>
        <translation>Ces niveaux n&apos;ont pas été terminés dans une partie d&apos;essai&#xa0;: %1. Exporter le pack quand même&#xa0;?</translation>
    </message>
    <message>
        <source>The file could not be written.</source>
        <translation>Le fichier n&apos;a pas pu être écrit.</translation>
    </message>
    <message>
        <source>Save the changes to the pack?</source>
        <translation>Enregistrer les modifications du pack&#xa0;?</translation>
    </message>
    <message>
        <source>Test play: level %1</source>
        <extracomment>%1 is the level&apos;s number in its pack.</extracomment>
        <translation>Partie d&apos;essai&#xa0;: niveau %1</translation>
    </message>
    <message>
        <source>The level editor was closed before the pack %1 was saved. Take back what was drawn?</source>
        <translation>L&apos;éditeur de niveaux a été fermé avant que le pack %1 soit enregistré. Récupérer ce qui a été dessiné&#xa0;?</translation>
    </message>
    <message>
        <source>Box exit</source>
        <translation>Sortie en boîte</translation>
    </message>
    <message>
        <source>Door</source>
        <translation>Porte</translation>
    </message>
    <message>
        <source>The box exit opens inside the fence, with at most four doors; place it first.</source>
        <translation>La sortie en boîte s&apos;ouvre dans la clôture, avec quatre portes au plus&#xa0;; placez-la d&apos;abord.</translation>
    </message>
    <message>
        <source>Change the box exit</source>
        <translation>Changer la sortie en boîte</translation>
    </message>
    <message>
        <source>Move a step</source>
        <translation>Déplacer une étape</translation>
    </message>
</context>
<context>
    <name>Pad</name>
    <message>
        <source>Pad connected: %1</source>
        <extracomment>%1 is the pad&apos;s name as the pad gives it (&quot;Xbox 360 Controller&quot;).</extracomment>
        <translation>Manette connectée&#xa0;: %1</translation>
    </message>
    <message>
        <source>Pad disconnected: %1</source>
        <translation>Manette déconnectée&#xa0;: %1</translation>
    </message>
    <message>
        <source>steer, move</source>
        <translation>diriger, se déplacer</translation>
    </message>
    <message>
        <source>play again, OK</source>
        <translation>rejouer, OK</translation>
    </message>
    <message>
        <source>back</source>
        <translation>retour</translation>
    </message>
    <message>
        <source>new game</source>
        <translation>nouvelle partie</translation>
    </message>
    <message>
        <source>training</source>
        <translation>entraînement</translation>
    </message>
    <message>
        <source>pause</source>
        <translation>pause</translation>
    </message>
    <message>
        <source>quit</source>
        <translation>quitter</translation>
    </message>
    <message>
        <source>zoom out</source>
        <translation>zoom arrière</translation>
    </message>
    <message>
        <source>zoom in</source>
        <translation>zoom avant</translation>
    </message>
    <message>
        <source>help</source>
        <translation>aide</translation>
    </message>
    <message>
        <source>D-pad, left stick</source>
        <translation>croix, stick gauche</translation>
    </message>
    <message>
        <source>top ten, watch a game</source>
        <translation>top 10, revoir</translation>
    </message>
    <message>
        <source>options, next level</source>
        <translation>options, niveau suiv.</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>version %1</source>
        <extracomment>The version line of the title picture, 243 x 20 pixels; %1 is the version number.</extracomment>
        <translation>version %1</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>The OK button&apos;s picture: the word between angle marks, 28 x 16 pixels.</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>New GAME</source>
        <extracomment>Menu button, 81 x 16 pixels.</extracomment>
        <translation>Nouveau JEU</translation>
    </message>
    <message>
        <source>TRAINING</source>
        <extracomment>Menu button, 86 x 16 pixels.</extracomment>
        <translation>ENTRAÎNEMENT</translation>
    </message>
    <message>
        <source>Options</source>
        <extracomment>Menu button, 60 x 16 pixels.</extracomment>
        <translation>Options</translation>
    </message>
    <message>
        <source>Top Ten</source>
        <extracomment>Menu button, 69 x 16 pixels.</extracomment>
        <translation>Top 10</translation>
    </message>
    <message>
        <source>HELP</source>
        <extracomment>Menu button, 40 x 16 pixels.</extracomment>
        <translation>AIDE</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>Menu button, 40 x 16 pixels.</extracomment>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Score</source>
        <extracomment>Status panel picture, 44 x 19 pixels.</extracomment>
        <translation>Score</translation>
    </message>
    <message>
        <source>Level</source>
        <extracomment>Status panel picture, 44 x 19 pixels.</extracomment>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>Top Scores</source>
        <extracomment>Banner of the top-ten window, 148 x 30 pixels.</extracomment>
        <translation>Meilleurs scores</translation>
    </message>
    <message>
        <source>Game Complete !</source>
        <extracomment>Banner of the game-complete window, 403 x 61 pixels.</extracomment>
        <translation>Jeu terminé&#xa0;!</translation>
    </message>
    <message>
        <source>EXIT</source>
        <extracomment>The exit plate on the board: a word in capitals across two cells of 20 x 20 pixels, split in two between its letters where the cells meet.</extracomment>
        <translation>SORTIE</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Oui</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Non</translation>
    </message>
</context>
<context>
    <name>SaveFailure</name>
    <message>
        <source>the folder %1 is read-only.</source>
        <translation>le dossier %1 est en lecture seule.</translation>
    </message>
    <message>
        <source>the file %1 is write-protected.</source>
        <translation>le fichier %1 est protégé en écriture.</translation>
    </message>
    <message>
        <source>%1 is not an ordinary file.</source>
        <translation>%1 n&apos;est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>%1 is a link to a place that does not exist.</source>
        <translation>%1 est un lien vers un endroit qui n&apos;existe pas.</translation>
    </message>
    <message>
        <source>the folder %1 does not exist.</source>
        <translation>le dossier %1 n&apos;existe pas.</translation>
    </message>
    <message>
        <source>the file %1 has been removed.</source>
        <translation>le fichier %1 a été supprimé.</translation>
    </message>
    <message>
        <source>the disk is full.</source>
        <translation>le disque est plein.</translation>
    </message>
    <message>
        <source>%1 could not be written (%2).</source>
        <extracomment>%2 is the system&apos;s own words for the error, in English.</extracomment>
        <translation>%1 n&apos;a pas pu être écrit (%2).</translation>
    </message>
    <message>
        <source>%1 could not be written.</source>
        <translation>%1 n&apos;a pas pu être écrit.</translation>
    </message>
    <message>
        <source>Your score could not be saved: %1 The table keeps it until you close the game.</source>
        <extracomment>%1 is the reason, the end of a sentence (&quot;the disk is full.&quot;).</extracomment>
        <translation>Ton score n&apos;a pas pu être enregistré&#xa0;: %1 Le tableau le garde jusqu&apos;à ce que tu fermes le jeu.</translation>
    </message>
    <message>
        <source>Your options could not be saved: %1 They stay as you chose them until you close the game.</source>
        <extracomment>%1 is the reason, the end of a sentence (&quot;the disk is full.&quot;).</extracomment>
        <translation>Tes options n&apos;ont pas pu être enregistrées&#xa0;: %1 Elles restent comme tu les as choisies jusqu&apos;à ce que tu fermes le jeu.</translation>
    </message>
    <message>
        <source>Your zoom and key choices could not be saved: %1 They stay as you chose them until you close the game.</source>
        <extracomment>%1 is the reason, the end of a sentence (&quot;the disk is full.&quot;).</extracomment>
        <translation>Ton choix de zoom et de touches n&apos;a pas pu être enregistré&#xa0;: %1 Il reste comme tu l&apos;as choisi jusqu&apos;à ce que tu fermes le jeu.</translation>
    </message>
    <message>
        <source>Your score waits to be saved: another program is using %1. It is saved as soon as that program lets go of the file.</source>
        <extracomment>%1 is the score file&apos;s path.</extracomment>
        <translation>Ton score attend d&apos;être enregistré&#xa0;: un autre programme utilise %1. Il sera enregistré dès que ce programme libérera le fichier.</translation>
    </message>
    <message>
        <source>Your score has been saved.</source>
        <translation>Ton score a été enregistré.</translation>
    </message>
    <message>
        <source>The replay of this game could not be saved: %1 The game goes on as before.</source>
        <extracomment>%1 is the reason, the end of a sentence (&quot;the disk is full.&quot;).</extracomment>
        <translation>Le replay de cette partie n&apos;a pas pu être enregistré : %1 Le jeu continue comme avant.</translation>
    </message>
    <message>
        <source>Your score still waits to be saved: another program is using %1. It is kept, and saved the next time Tarvo2 starts.</source>
        <extracomment>%1 is the score file&apos;s path.</extracomment>
        <translation>Ton score attend encore d&apos;être enregistré&#xa0;: un autre programme utilise %1. Il est conservé et sera enregistré au prochain démarrage de Tarvo2.</translation>
    </message>
    <message>
        <source>The score that waited when Tarvo2 last ended has been saved in the top ten.</source>
        <translation>Le score qui attendait à la dernière fermeture de Tarvo2 a été enregistré dans le tableau des meilleurs scores.</translation>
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
        <translation>F1 et 1 lancent une nouvelle partie</translation>
    </message>
    <message>
        <source>F2 and 2 start a training game</source>
        <translation>F2 et 2 lancent un entraînement</translation>
    </message>
    <message>
        <source>F3 and 3 open the options</source>
        <translation>F3 et 3 ouvrent les options</translation>
    </message>
    <message>
        <source>F4 and 4 show the top ten</source>
        <translation>F4 et 4 affichent les meilleurs scores</translation>
    </message>
    <message>
        <source>F5 and 5 show the help</source>
        <translation>F5 et 5 affichent l&apos;aide</translation>
    </message>
    <message>
        <source>F6, 6 and Esc ask to quit</source>
        <translation>F6, 6 et Échap proposent de quitter</translation>
    </message>
    <message>
        <source>P and Pause pause the game</source>
        <translation>P et Pause mettent le jeu en pause</translation>
    </message>
    <message>
        <source>Enter and Space start a new game after a finished one</source>
        <translation>Entrée et Espace relancent une partie finie</translation>
    </message>
    <message>
        <source>the Up arrow and keypad 8 steer up</source>
        <translation>la flèche haut et le pavé 8 dirigent vers le haut</translation>
    </message>
    <message>
        <source>the Right arrow and keypad 6 steer right</source>
        <translation>la flèche droite et le pavé 6 dirigent vers la droite</translation>
    </message>
    <message>
        <source>the Down arrow and keypad 2 steer down</source>
        <translation>la flèche bas et le pavé 2 dirigent vers le bas</translation>
    </message>
    <message>
        <source>the Left arrow and keypad 4 steer left</source>
        <translation>la flèche gauche et le pavé 4 dirigent vers la gauche</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>That key</source>
        <extracomment>Stands for a key without a name in &quot;%1 cannot be chosen: ...&quot;.</extracomment>
        <translation>cette touche</translation>
    </message>
    <message>
        <source>%1 cannot be chosen: %2.</source>
        <extracomment>%1 is the key (&quot;F1&quot;, &quot;That key&quot;), %2 what the key already does (&quot;F1 and 1 start a new game&quot;).</extracomment>
        <translation>Impossible de choisir %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>That key cannot be chosen.</source>
        <translation>Impossible de choisir cette touche.</translation>
    </message>
    <message>
        <source>%1 cannot be chosen: it is already the key for %2.</source>
        <extracomment>%1 is the key, %2 the command it already serves: Up, Right, Down, Left or Pause.</extracomment>
        <translation>Impossible de choisir %1&#xa0;: c&apos;est déjà la touche pour %2.</translation>
    </message>
    <message>
        <source>F11 switches full screen</source>
        <translation>F11 bascule le plein écran</translation>
    </message>
    <message>
        <source>Ctrl with Plus, Minus, Equals or 0 changes the zoom</source>
        <translation>Ctrl avec Plus, Moins, Égal ou 0 change le zoom</translation>
    </message>
    <message>
        <source>F8 shows the replays</source>
        <translation>F8 montre les replays</translation>
    </message>
    <message>
        <source>F9 shows the levels</source>
        <translation>F9 montre les niveaux</translation>
    </message>
    <message>
        <source>F7 lists your games</source>
        <translation>F7 liste tes parties</translation>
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
        <translation>Plus d&apos;INFOS</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Tarvo2 team</source>
        <translation>L&apos;équipe Tarvo2</translation>
    </message>
    <message>
        <source>March 2001 year.</source>
        <translation>Mars 2001.</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Do You Want to Quit?</source>
        <translation>Tu veux vraiment quitter&#xa0;?</translation>
    </message>
</context>
<context>
    <name>TKeysForm</name>
    <message>
        <source>Up</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>Up arrow, keypad 8</source>
        <translation>Flèche haut, pavé 8</translation>
    </message>
    <message>
        <source>Press the key for Up.</source>
        <translation>Appuie sur la touche pour Haut.</translation>
    </message>
    <message>
        <source>%1 now steers up.</source>
        <translation>%1 dirige maintenant vers le haut.</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>Right arrow, keypad 6</source>
        <translation>Flèche droite, pavé 6</translation>
    </message>
    <message>
        <source>Press the key for Right.</source>
        <translation>Appuie sur la touche pour Droite.</translation>
    </message>
    <message>
        <source>%1 now steers right.</source>
        <translation>%1 dirige maintenant vers la droite.</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>Down arrow, keypad 2</source>
        <translation>Flèche bas, pavé 2</translation>
    </message>
    <message>
        <source>Press the key for Down.</source>
        <translation>Appuie sur la touche pour Bas.</translation>
    </message>
    <message>
        <source>%1 now steers down.</source>
        <translation>%1 dirige maintenant vers le bas.</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Left arrow, keypad 4</source>
        <translation>Flèche gauche, pavé 4</translation>
    </message>
    <message>
        <source>Press the key for Left.</source>
        <translation>Appuie sur la touche pour Gauche.</translation>
    </message>
    <message>
        <source>%1 now steers left.</source>
        <translation>%1 dirige maintenant vers la gauche.</translation>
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
        <translation>Appuie sur la touche pour Pause.</translation>
    </message>
    <message>
        <source>%1 now pauses.</source>
        <translation>%1 met maintenant le jeu en pause.</translation>
    </message>
    <message>
        <source>Click a key button, then press the key. Keys count by their place on the keyboard.</source>
        <translation>Clique sur un bouton, puis appuie sur la touche. Seule sa place sur le clavier compte.</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Touches</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>Fixed keys</source>
        <translation>Touches fixes</translation>
    </message>
    <message>
        <source>Your key</source>
        <translation>Ta touche</translation>
    </message>
    <message>
        <source>WASD</source>
        <translation>WASD</translation>
    </message>
    <message>
        <source>No extra keys</source>
        <translation>Tout effacer</translation>
    </message>
    <message>
        <source>Press a key</source>
        <translation>Une touche</translation>
    </message>
    <message>
        <source>%1 The key stays as it was.</source>
        <extracomment>%1 is why the key was refused, a whole sentence.</extracomment>
        <translation>%1 La touche reste inchangée.</translation>
    </message>
    <message>
        <source>W, A, S and D steer.</source>
        <translation>W, A, S et D dirigent.</translation>
    </message>
    <message>
        <source>Only the fixed keys steer and pause.</source>
        <translation>Seules les touches fixes dirigent et mettent en pause.</translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>A key button&apos;s text when the command has no extra key.</extracomment>
        <translation>aucune</translation>
    </message>
    <message>
        <source>D-pad or stick up</source>
        <translation>croix/stick haut</translation>
    </message>
    <message>
        <source>D-pad or stick right</source>
        <translation>croix/stick droite</translation>
    </message>
    <message>
        <source>D-pad or stick down</source>
        <translation>croix/stick bas</translation>
    </message>
    <message>
        <source>D-pad or stick left</source>
        <translation>croix/stick gauche</translation>
    </message>
    <message>
        <source>Pad</source>
        <translation>Manette</translation>
    </message>
    <message>
        <source>Pad: %1</source>
        <extracomment>%1 is the connected pad&apos;s name as it gives it, or the names of two.</extracomment>
        <translation>Manette&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>TLevelsForm</name>
    <message>
        <source>The file is too large for a pack of levels.</source>
        <translation>Le fichier est trop grand pour un pack de niveaux.</translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation>Le fichier ne peut pas être lu.</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Ligne %1 : %2</translation>
    </message>
    <message>
        <source>Packs of levels (*.tarvo2-levels)</source>
        <translation>Packs de niveaux (*.tarvo2-levels)</translation>
    </message>
    <message>
        <source>Export a pack of levels</source>
        <translation>Exporter un pack de niveaux</translation>
    </message>
    <message>
        <source>Import a pack of levels</source>
        <translation>Importer un pack de niveaux</translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>Niveaux</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Auteur</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>Start at level:</source>
        <translation>Commencer au niveau :</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Jouer</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>Importer...</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Exporter...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Add the pack &quot;%1&quot; by %2, %3 levels?</source>
        <translation>Ajouter le pack « %1 » de %2, %3 niveaux ?</translation>
    </message>
    <message>
        <source>%1 is not a pack of levels. %2</source>
        <translation>%1 n’est pas un pack de niveaux. %2</translation>
    </message>
    <message>
        <source>The pack &quot;%1&quot; is already there. Replace it with this one?</source>
        <translation>Le pack « %1 » est déjà là. Le remplacer par celui-ci ?</translation>
    </message>
    <message>
        <source>Added: %1</source>
        <translation>Ajouté : %1</translation>
    </message>
    <message>
        <source>This pack has the id of the game&apos;s own levels and cannot be added.</source>
        <translation>Ce pack a l’identifiant des niveaux du jeu et ne peut pas être ajouté.</translation>
    </message>
    <message>
        <source>The pack could not be kept in %1.</source>
        <translation>Le pack n’a pas pu être gardé dans %1.</translation>
    </message>
    <message>
        <source>%1 could not be written.</source>
        <translation>%1 n’a pas pu être écrit.</translation>
    </message>
    <message>
        <source>Exported to %1</source>
        <translation>Exporté vers %1</translation>
    </message>
    <message>
        <source>Delete the pack &quot;%1&quot;?</source>
        <translation>Supprimer le pack « %1 » ?</translation>
    </message>
    <message>
        <source>Delete the file %1? It is not a pack of levels.</source>
        <translation>Supprimer le fichier %1 ? Ce n’est pas un pack de niveaux.</translation>
    </message>
    <message>
        <source>New pack...</source>
        <translation>Nouveau...</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Modifier...</translation>
    </message>
    <message>
        <source>Level %1 of this pack cannot be played through yet: mend it in the editor first.</source>
        <translation>Le niveau %1 de ce pack ne peut pas encore être terminé&#xa0;: répare-le d&apos;abord dans l&apos;éditeur.</translation>
    </message>
    <message>
        <source>Every level of this pack is cleared.</source>
        <translation>Tous les niveaux de ce pack sont terminés.</translation>
    </message>
    <message>
        <source>Levels cleared: %1 of %2.</source>
        <extracomment>%1 levels of %2 have a clear: a game that completes them.</extracomment>
        <translation>Niveaux terminés&#xa0;: %1 sur %2.</translation>
    </message>
    <message>
        <source>Start the new pack as a copy of the game&apos;s own sixteen levels? (No: one empty level.)</source>
        <translation>Commencer le nouveau pack comme copie des seize niveaux du jeu&#xa0;? (Non&#xa0;: un seul niveau vide.)</translation>
    </message>
    <message>
        <source>My levels</source>
        <translation>Mes niveaux</translation>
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
        <translation>Jeu terminé&#xa0;!</translation>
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
        <translation>Dans ce jeu, tu guides ton serpent sur le plateau et tu 
manges toutes les pommes en évitant les pierres, la clôture, 
les murs et ta propre queue&#xa0;! Court et affamé, tu te faufiles 
sans peine dans les virages, mais chaque pomme te rend plus 
long et plus rapide. Le jeu a deux modes&#xa0;: Normal et 
Entraînement.  Le mode Normal compte 16 niveaux. Chaque 
niveau est plus difficile&#xa0;: il y a plus de pommes, de nouveaux 
obstacles apparaissent et l&apos;aire de jeu rétrécit.  Guette les 
cases bonus - de petites cases marquées d&apos;un symbole. Elles 
peuvent être utiles, nuisibles ou amusantes. Mange aussi les 
champignons.</translation>
    </message>
    <message>
        <source>Bonus:</source>
        <translation>Bonus&#xa0;:</translation>
    </message>
    <message>
        <source>B : Add Score</source>
        <translation>B&#xa0;: Points en plus</translation>
    </message>
    <message>
        <source>S : Decrease Snake Speed</source>
        <translation>S&#xa0;: Le serpent ralentit</translation>
    </message>
    <message>
        <source>L : Decrease Snake Tail Length</source>
        <translation>L&#xa0;: La queue raccourcit</translation>
    </message>
    <message>
        <source>N : Go To Next Level</source>
        <translation>N&#xa0;: Niveau suivant</translation>
    </message>
    <message>
        <source>D : Death (Don&apos;t eat it!)</source>
        <translation>D&#xa0;: Mort (ne la mange pas&#xa0;!)</translation>
    </message>
    <message>
        <source>T : Time-Bonus</source>
        <translation>T&#xa0;: Bonus de temps</translation>
    </message>
    <message>
        <source>? : Surprise!</source>
        <translation>?&#xa0;: Surprise&#xa0;!</translation>
    </message>
    <message>
        <source>In Option menu you can change Start level, adjust difficulty of 
training game - select number of stones and apples.</source>
        <translation>Dans le menu Options, tu choisis le niveau de départ et la 
difficulté de l&apos;entraînement&#xa0;: nombre de pierres et de pommes.</translation>
    </message>
    <message>
        <source>Control:</source>
        <translation>Commandes&#xa0;:</translation>
    </message>
    <message>
        <source>Move: Arrow keys</source>
        <translation>Diriger&#xa0;: touches fléchées</translation>
    </message>
    <message>
        <source>F1 : Start New Game</source>
        <translation>F1&#xa0;: Nouvelle partie</translation>
    </message>
    <message>
        <source>F2 : Training</source>
        <translation>F2&#xa0;: Entraînement</translation>
    </message>
    <message>
        <source>F3 : Options Menu</source>
        <translation>F3&#xa0;: Options</translation>
    </message>
    <message>
        <source>F4 : Top Ten Table</source>
        <translation>F4&#xa0;: Meilleurs scores</translation>
    </message>
    <message>
        <source>F5 : Help</source>
        <translation>F5&#xa0;: Aide</translation>
    </message>
    <message>
        <source>F6 : Exit</source>
        <translation>F6&#xa0;: Quitter</translation>
    </message>
    <message>
        <source>P : pause </source>
        <translation>P&#xa0;: pause </translation>
    </message>
    <message>
        <source>System requirements: Windows 95/98/ME/NT/2000; SVGA 
graphic adapter with 
16-bit or 24-bit color; and 2Mb of hard disk space.</source>
        <translation>Configuration requise&#xa0;: Windows 95/98/ME/NT/2000&#xa0;; carte 
graphique SVGA en 
couleurs 16 ou 24 bits&#xa0;; et 2 Mo d&apos;espace disque.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
</context>
<context>
    <name>Toptions_form</name>
    <message>
        <source>New Game Start from</source>
        <translation>Démarrer la partie au</translation>
    </message>
    <message>
        <source>Training</source>
        <translation>Entraînement</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Niveau %1</translation>
    </message>
    <message>
        <source>Stones:</source>
        <translation>Pierres&#xa0;:</translation>
    </message>
    <message>
        <source>Apples:</source>
        <translation>Pommes&#xa0;:</translation>
    </message>
    <message>
        <source>Bonus in trining</source>
        <translation>Bonus actifs</translation>
    </message>
    <message>
        <source>Slow Game</source>
        <translation>Jeu lent</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Son</translation>
    </message>
    <message>
        <source>Quick turns</source>
        <translation>Virages vifs</translation>
    </message>
    <message>
        <source>Keys...</source>
        <translation>Touches...</translation>
    </message>
</context>
<context>
    <name>Ttextform</name>
    <message>
        <source>GAME OVER!</source>
        <translation>PARTIE PERDUE&#xa0;!</translation>
    </message>
    <message>
        <source>You&apos;ve eaten yourself</source>
        <translation>Tu t&apos;es mordu la queue</translation>
    </message>
    <message>
        <source>You&apos;ve eaten the stone</source>
        <translation>Tu as croqué la pierre</translation>
    </message>
    <message>
        <source>You&apos;ve eaten the fence</source>
        <translation>Tu as croqué la clôture</translation>
    </message>
    <message>
        <source>Level Complete!</source>
        <translation>Niveau terminé&#xa0;!</translation>
    </message>
    <message>
        <source>You&apos;ve eaten the wall</source>
        <translation>Tu as croqué le mur</translation>
    </message>
    <message>
        <source>You&apos;ve eaten the brick</source>
        <translation>Tu as croqué la brique</translation>
    </message>
    <message>
        <source>GAME COMPLETE!!!</source>
        <translation>JEU TERMINÉ&#xa0;!!!</translation>
    </message>
    <message>
        <source>You&apos;ve eaten death-bonus</source>
        <translation>Tu as croqué le bonus mortel</translation>
    </message>
    <message>
        <source>Out of Time!</source>
        <translation>Temps écoulé&#xa0;!</translation>
    </message>
</context>
<context>
    <name>Ttextform2</name>
    <message>
        <source>Eat all apples on level</source>
        <translation>Mange toutes les pommes</translation>
    </message>
    <message>
        <source>Eat %1 apples</source>
        <translation>Mange %1 pommes</translation>
    </message>
    <message>
        <source>Eat %1 apples!</source>
        <translation>Mange %1 pommes&#xa0;!</translation>
    </message>
    <message>
        <source>Eat %1 apples!!!</source>
        <translation>Mange %1 pommes&#xa0;!!!</translation>
    </message>
    <message>
        <source>Get %1 of score</source>
        <translation>Marque %1 points</translation>
    </message>
    <message>
        <source>Go to EXIT</source>
        <translation>Va à la SORTIE</translation>
    </message>
    <message>
        <source>Level </source>
        <translation>Niveau </translation>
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
        <translation>Les dix meilleurs</translation>
    </message>
    <message>
        <source>Enter your name</source>
        <translation>Entre ton nom</translation>
    </message>
    <message>
        <source>“%1” cannot be stored in a name: names take only letters of the Latin alphabet, digits and signs.</source>
        <extracomment>%1 is the character that was typed and refused.</extracomment>
        <translation>«&#xa0;%1&#xa0;» ne peut pas figurer dans un nom&#xa0;: les noms ne prennent que les lettres de l&apos;alphabet latin, les chiffres et les signes.</translation>
    </message>
</context>
<context>
    <name>WatchWindow</name>
    <message>
        <source>There is no replay of this game.</source>
        <translation>Il n&apos;y a pas de replay de cette partie.</translation>
    </message>
    <message>
        <source>Replay</source>
        <translation>Replay</translation>
    </message>
    <message>
        <source>This replay cannot be played: %1</source>
        <extracomment>%1 is the reason.</extracomment>
        <translation>Ce replay ne peut pas être lu : %1</translation>
    </message>
    <message>
        <source>paused</source>
        <translation>en pause</translation>
    </message>
    <message>
        <source>the end</source>
        <translation>fin</translation>
    </message>
    <message>
        <source>the file %1 cannot be read.</source>
        <translation>le fichier %1 ne peut pas être lu.</translation>
    </message>
    <message>
        <source>Checking the replay: %1 %</source>
        <extracomment>%1 is how much of the replay is checked, in per cent.</extracomment>
        <translation>Vérification du replay : %1 %</translation>
    </message>
    <message>
        <source>This file is not a Tarvo2 replay.</source>
        <translation>Ce fichier n’est pas un replay de Tarvo2.</translation>
    </message>
    <message>
        <source>This replay is of format %1; this version of Tarvo2 plays format %2.</source>
        <translation>Ce replay est au format %1 ; cette version de Tarvo2 lit le format %2.</translation>
    </message>
    <message>
        <source>The replay does not say its score.</source>
        <translation>Le replay n’indique pas son score.</translation>
    </message>
    <message>
        <source>A number of the replay&apos;s description is damaged.</source>
        <translation>Un nombre de la description du replay est endommagé.</translation>
    </message>
    <message>
        <source>line %1 is longer than %2 bytes.</source>
        <extracomment>%1 is a line number, %2 a count of bytes.</extracomment>
        <translation>la ligne %1 dépasse %2 octets.</translation>
    </message>
    <message>
        <source>line %1 starts a second game.</source>
        <translation>la ligne %1 commence une deuxième partie.</translation>
    </message>
    <message>
        <source>line %1 comes after the end of the game.</source>
        <translation>la ligne %1 vient après la fin de la partie.</translation>
    </message>
    <message>
        <source>the game ends with the score %1, the replay says %2.</source>
        <translation>la partie se termine avec le score %1, le replay indique %2.</translation>
    </message>
    <message>
        <source>the game ends on level %1, the replay says %2.</source>
        <translation>la partie se termine au niveau %1, le replay indique %2.</translation>
    </message>
    <message>
        <source>line %1 is not one a recording of the game writes.</source>
        <extracomment>%1 is a line number.</extracomment>
        <translation>la ligne %1 n’est pas de celles qu’écrit un enregistrement du jeu.</translation>
    </message>
    <message>
        <source>No game has been recorded yet.</source>
        <translation>Aucune partie n&apos;a encore été enregistrée.</translation>
    </message>
    <message>
        <source>Space: pause</source>
        <translation>Espace : pause</translation>
    </message>
    <message>
        <source>+ -: speed</source>
        <translation>+ - : vitesse</translation>
    </message>
    <message>
        <source>Right: one step</source>
        <translation>Droite : un pas</translation>
    </message>
    <message>
        <source>N: next level</source>
        <translation>N : niveau suivant</translation>
    </message>
    <message>
        <source>Esc: leave</source>
        <translation>Échap : quitter</translation>
    </message>
    <message>
        <source>The pack of levels this replay holds is not the one it was recorded on.</source>
        <translation>Le pack de niveaux de ce replay n’est pas celui de l’enregistrement.</translation>
    </message>
    <message>
        <source>Left: one step back</source>
        <translation>Gauche : un pas en arrière</translation>
    </message>
</context>
<context>
    <name>YourGames</name>
    <message>
        <source>game</source>
        <translation>partie</translation>
    </message>
    <message>
        <source>training</source>
        <translation>entraînement</translation>
    </message>
    <message>
        <source>built-in</source>
        <translation>intégré</translation>
    </message>
    <message>
        <source>Replays (*.tarvo2-replay)</source>
        <translation>Replays (*.tarvo2-replay)</translation>
    </message>
    <message>
        <source>Export a replay</source>
        <translation>Exporter un replay</translation>
    </message>
    <message>
        <source>Import a replay</source>
        <translation>Importer un replay</translation>
    </message>
    <message>
        <source>Your games</source>
        <translation>Tes parties</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Pack</source>
        <translation>Pack</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Moves</source>
        <translation>Pas</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Temps</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>Regarder</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Exporter...</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>Importer...</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Garder</translation>
    </message>
    <message>
        <source>Delete the game of %1 with the score %2?</source>
        <extracomment>%1 is the date of the game, %2 its score.</extracomment>
        <translation>Supprimer la partie du %1 au score de %2&#xa0;?</translation>
    </message>
    <message>
        <source>The game could not be deleted.</source>
        <translation>La partie n&apos;a pas pu être supprimée.</translation>
    </message>
    <message>
        <source>The game is deleted.</source>
        <translation>La partie est supprimée.</translation>
    </message>
    <message>
        <source>%1 could not be written.</source>
        <extracomment>%1 is a file name.</extracomment>
        <translation>%1 n&apos;a pas pu être écrit.</translation>
    </message>
    <message>
        <source>The game is saved as %1.</source>
        <extracomment>%1 is a file name.</extracomment>
        <translation>La partie est enregistrée sous %1.</translation>
    </message>
    <message>
        <source>This game is kept however many games follow.</source>
        <translation>Cette partie est gardée, quel que soit le nombre de parties qui suivent.</translation>
    </message>
    <message>
        <source>This game goes once enough newer games are saved.</source>
        <translation>Cette partie partira quand assez de parties plus récentes seront enregistrées.</translation>
    </message>
    <message>
        <source>%1 cannot be read.</source>
        <extracomment>%1 is a file name.</extracomment>
        <translation>%1 ne peut pas être lu.</translation>
    </message>
    <message>
        <source>Checking %1...</source>
        <extracomment>%1 is a file name.</extracomment>
        <translation>Vérification de %1...</translation>
    </message>
    <message>
        <source>%1 is not imported: %2</source>
        <extracomment>%1 is a file name, %2 why it is no replay the game plays.</extracomment>
        <translation>%1 n&apos;est pas importé&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 could not be saved in the replays folder.</source>
        <extracomment>%1 is a file name.</extracomment>
        <translation>%1 n&apos;a pas pu être enregistré dans le dossier des replays.</translation>
    </message>
    <message>
        <source>%1 is imported and kept.</source>
        <extracomment>%1 is a file name.</extracomment>
        <translation>%1 est importé et gardé.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>tarvo2: the game needs a graphical display (X11 or Wayland); without one, run it as: xvfb-run -a tarvo2</source>
        <translation>tarvo2&#xa0;: le jeu a besoin d&apos;un affichage graphique (X11 ou Wayland)&#xa0;; sans affichage, lance-le ainsi&#xa0;: xvfb-run -a tarvo2</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Erreur inconnue</translation>
    </message>
    <message>
        <source>tarvo2: QT_SCALE_FACTOR=%1 is not a scale the game can use: give a number from 1 to 8, or unset it</source>
        <translation>tarvo2&#xa0;: QT_SCALE_FACTOR=%1 n&apos;est pas une échelle utilisable par le jeu&#xa0;: donne un nombre de 1 à 8, ou supprime la variable</translation>
    </message>
    <message>
        <source>tarvo2: the screen&apos;s scale, %1, is outside what the game can show (1 to 8); check QT_SCALE_FACTOR and QT_SCREEN_SCALE_FACTORS</source>
        <translation>tarvo2&#xa0;: l&apos;échelle de l&apos;écran, %1, est hors de ce que le jeu peut afficher (1 à 8)&#xa0;; vérifie QT_SCALE_FACTOR et QT_SCREEN_SCALE_FACTORS</translation>
    </message>
</context>
</TS>
