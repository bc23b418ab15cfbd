<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi_FI">
<context>
    <name>Desktop</name>
    <message>
        <source>Snake Game</source>
        <extracomment>Desktop menu: the kind of program.</extracomment>
        <translation>Matopeli</translation>
    </message>
    <message>
        <source>Steer a hungry snake through sixteen walled levels</source>
        <extracomment>Desktop menu and software centre: one line about the game.</extracomment>
        <translation>Ohjaa nälkäinen käärme kuudentoista muurein ympäröidyn tason läpi</translation>
    </message>
    <message>
        <source>snake;arcade;apples;</source>
        <extracomment>Desktop menu search words, each ending with a semicolon.</extracomment>
        <translation>käärme;mato;arcade;omenat;</translation>
    </message>
    <message>
        <source>Tarvo2 is a snake arcade game. Steer the snake with the arrow keys, eat the apples to grow longer and faster, and leave each level through its exit once enough apples are eaten. Stones, fences, walls, bricks and the snake&apos;s own body are fatal.</source>
        <translation>Tarvo2 on käärmeaiheinen arcade-peli. Ohjaa käärmettä nuolinäppäimillä, syö omenoita kasvaaksesi pidemmäksi ja nopeammaksi, ja poistu jokaiselta tasolta sen uloskäynnistä, kun olet syönyt tarpeeksi omenoita. Kivet, aidat, muurit, tiilet ja käärmeen oma ruumis ovat kohtalokkaita.</translation>
    </message>
    <message>
        <source>Sixteen fixed levels, each with its own walls, speed, apple goal and time limit</source>
        <translation>Kuusitoista kiinteää tasoa, jokaisella omat muurit, nopeus, omenatavoite ja aikaraja</translation>
    </message>
    <message>
        <source>A training game on a random board with as many stones and apples as you choose</source>
        <translation>Harjoituspeli satunnaisella laudalla niin monella kivellä ja omenalla kuin haluat</translation>
    </message>
    <message>
        <source>Letter bonus squares and mushrooms that come and go on a clock</source>
        <translation>Kirjaimin merkityt bonusruudut ja sienet, jotka tulevat ja menevät kellon mukaan</translation>
    </message>
    <message>
        <source>Extra lives at 5000, 10000 and 16000 points</source>
        <translation>Lisäelämät 5000, 10000 ja 16000 pisteessä</translation>
    </message>
    <message>
        <source>A top-ten table of the best scores</source>
        <translation>Kymmenen parhaan tuloksen taulukko</translation>
    </message>
    <message>
        <source>A level in play</source>
        <extracomment>Software centre: the caption of a screenshot.</extracomment>
        <translation>Taso pelissä</translation>
    </message>
</context>
<context>
    <name>GameSession</name>
    <message>
        <source>The chosen pack of levels cannot be read any more. New games play the game&apos;s own levels.</source>
        <translation>Valittua tasopakettia ei voi enää lukea. Uudet pelit pelataan pelin omilla tasoilla.</translation>
    </message>
</context>
<context>
    <name>KeyGuide</name>
    <message>
        <source>In the game:</source>
        <translation>Pelissä:</translation>
    </message>
    <message>
        <source>In every window:</source>
        <translation>Kaikissa ikkunoissa:</translation>
    </message>
    <message>
        <source>While watching a replay:</source>
        <translation>Uusintaa katsottaessa:</translation>
    </message>
    <message>
        <source>With a pad:</source>
        <translation>Peliohjaimella:</translation>
    </message>
    <message>
        <source>Your extra keys:</source>
        <translation>Omat näppäimesi:</translation>
    </message>
    <message>
        <source>Keys and controls</source>
        <translation>Näppäimet ja ohjaimet</translation>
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
        <translation>Tasolla ei ole aloituskäärmettä.</translation>
    </message>
    <message>
        <source>The snake meets a wall, a stone or the edge within four cells of its start (column %1, row %2).</source>
        <extracomment>%1 and %2 are the column and row of the cell.</extracomment>
        <translation>Käärme osuu muuriin, kiveen tai reunaan enintään neljän ruudun päässä lähtöpaikastaan (sarake %1, rivi %2).</translation>
    </message>
    <message>
        <source>The goal asks for %1 apples, but there are never more than %2.</source>
        <extracomment>%1 the apples the goal asks for, %2 the most there ever are.</extracomment>
        <translation>Tavoite vaatii %1 omenaa, mutta niitä on enimmillään vain %2.</translation>
    </message>
    <message>
        <source>The snake cannot reach the apple at column %1, row %2.</source>
        <translation>Käärme ei pääse omenalle, joka on sarakkeessa %1 rivillä %2.</translation>
    </message>
    <message>
        <source>The snake cannot reach any place where the exit opens.</source>
        <translation>Käärme ei pääse mihinkään kohtaan, jossa uloskäynti aukeaa.</translation>
    </message>
    <message>
        <source>Fixed cells drawn</source>
        <translation>Piirretyt kiinteät ruudut</translation>
    </message>
    <message>
        <source>%1 random stones</source>
        <translation>%1 satunnaista kiveä</translation>
    </message>
    <message>
        <source>%1 random apples</source>
        <translation>%1 satunnaista omenaa</translation>
    </message>
    <message>
        <source>Ring style %1</source>
        <translation>Reunan tyyli %1</translation>
    </message>
    <message>
        <source>Start snake cut to %1</source>
        <translation>Aloituskäärme lyhennetty pituuteen %1</translation>
    </message>
    <message>
        <source>Start snake drawn again</source>
        <translation>Aloituskäärme piirretty uudelleen</translation>
    </message>
    <message>
        <source>Level editor</source>
        <translation>Tasoeditori</translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>Tasot</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Lisää</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Monista</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Poista</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Ylös</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Alas</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Taso</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>Vaiheet</translation>
    </message>
    <message>
        <source>Pack</source>
        <translation>Paketti</translation>
    </message>
    <message>
        <source>Play (F5)</source>
        <translation>Pelaa (F5)</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Tallenna</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Vie...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sulje</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Kynä</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Viiva</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Suorakulmio</translation>
    </message>
    <message>
        <source>Start snake</source>
        <translation>Aloituskäärme</translation>
    </message>
    <message>
        <source>Change a number</source>
        <translation>Muuta lukua</translation>
    </message>
    <message>
        <source>Change a rule</source>
        <translation>Muuta sääntöä</translation>
    </message>
    <message>
        <source>Name the level</source>
        <translation>Nimeä taso</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nimi</translation>
    </message>
    <message>
        <source>Move interval (ms)</source>
        <translation>Siirtoväli (ms)</translation>
    </message>
    <message>
        <source>Speed step (ms an apple)</source>
        <translation>Kiihdytys (ms omenaa kohti)</translation>
    </message>
    <message>
        <source>Apple score</source>
        <translation>Omenan pisteet</translation>
    </message>
    <message>
        <source>An eaten apple comes back</source>
        <translation>Syöty omena palaa</translation>
    </message>
    <message>
        <source>Apples that open the exit</source>
        <translation>Uloskäynnin avaavat omenat</translation>
    </message>
    <message>
        <source>Change the goal</source>
        <translation>Muuta tavoitetta</translation>
    </message>
    <message>
        <source>Goal</source>
        <translation>Tavoite</translation>
    </message>
    <message>
        <source>blank</source>
        <translation>tyhjä</translation>
    </message>
    <message>
        <source>Goal counter shows</source>
        <translation>Tavoitelaskuri näyttää</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ei ole</translation>
    </message>
    <message>
        <source>Time limit (clock ticks)</source>
        <translation>Aikaraja (kellon tikit)</translation>
    </message>
    <message>
        <source>Ticks before the first bonus square</source>
        <translation>Tikit ennen ensimmäistä bonusruutua</translation>
    </message>
    <message>
        <source>Exit also opens at this score (0: no)</source>
        <translation>Uloskäynti aukeaa myös näillä pisteillä (0: ei)</translation>
    </message>
    <message>
        <source>No bonus squares nor mushrooms</source>
        <translation>Ei bonusruutuja eikä sieniä</translation>
    </message>
    <message>
        <source>The exit is drawn on the board</source>
        <translation>Uloskäynti on piirretty laudalle</translation>
    </message>
    <message>
        <source>The N square never comes</source>
        <translation>N-ruutu ei tule koskaan</translation>
    </message>
    <message>
        <source>The T square never comes</source>
        <translation>T-ruutu ei tule koskaan</translation>
    </message>
    <message>
        <source>up</source>
        <translation>ylös</translation>
    </message>
    <message>
        <source>right</source>
        <translation>oikealle</translation>
    </message>
    <message>
        <source>down</source>
        <translation>alas</translation>
    </message>
    <message>
        <source>left</source>
        <translation>vasemmalle</translation>
    </message>
    <message>
        <source>The start snake would leave the board.</source>
        <translation>Aloituskäärme menisi laudan ulkopuolelle.</translation>
    </message>
    <message>
        <source>Change the start snake</source>
        <translation>Muuta aloituskäärmettä</translation>
    </message>
    <message>
        <source>Start heading</source>
        <translation>Aloitussuunta</translation>
    </message>
    <message>
        <source>Start length</source>
        <translation>Aloituspituus</translation>
    </message>
    <message>
        <source>The board is built in this order: fixed cells you draw, and stones and apples that fall at random each time the level starts. Later steps draw over earlier ones. The framed cells are those of the chosen drawing.</source>
        <translation>Lauta rakennetaan tässä järjestyksessä: piirtämäsi kiinteät ruudut sekä kivet ja omenat, jotka putoavat satunnaisesti aina tason alkaessa. Myöhemmät vaiheet piirtyvät aiempien päälle. Kehystetyt ruudut kuuluvat valittuun piirrokseen.</translation>
    </message>
    <message>
        <source>Change a step</source>
        <translation>Muuta vaihetta</translation>
    </message>
    <message>
        <source>Add a step</source>
        <translation>Lisää vaihe</translation>
    </message>
    <message>
        <source>+ Drawing</source>
        <translation>+ Piirros</translation>
    </message>
    <message>
        <source>+ Stones</source>
        <translation>+ Kivet</translation>
    </message>
    <message>
        <source>+ Apples</source>
        <translation>+ Omenat</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Poista</translation>
    </message>
    <message>
        <source>Remove a step</source>
        <translation>Poista vaihe</translation>
    </message>
    <message>
        <source>Change the pack</source>
        <translation>Muuta pakettia</translation>
    </message>
    <message>
        <source>Pack name</source>
        <translation>Paketin nimi</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Tekijä</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Kuvaus</translation>
    </message>
    <message>
        <source>(no name)</source>
        <translation>(nimetön)</translation>
    </message>
    <message>
        <source>Place the start snake</source>
        <translation>Sijoita aloituskäärme</translation>
    </message>
    <message>
        <source>Choose a drawing step to draw into.</source>
        <translation>Valitse piirrosvaihe, johon piirrät.</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Piirrä</translation>
    </message>
    <message>
        <source>Add a level</source>
        <translation>Lisää taso</translation>
    </message>
    <message>
        <source>Duplicate a level</source>
        <translation>Monista taso</translation>
    </message>
    <message>
        <source>Delete a level</source>
        <translation>Poista taso</translation>
    </message>
    <message>
        <source>Move a level</source>
        <translation>Siirrä tasoa</translation>
    </message>
    <message>
        <source>This level cannot be played yet: %1</source>
        <translation>Tätä tasoa ei voi vielä pelata: %1</translation>
    </message>
    <message>
        <source>Clear the level</source>
        <translation>Merkitse taso läpäistyksi</translation>
    </message>
    <message>
        <source>Level cleared: its game is kept with it.</source>
        <translation>Taso läpäisty: sen peli säilytetään tason mukana.</translation>
    </message>
    <message>
        <source>The pack could not be saved. Nothing you drew is lost: save again, or export it elsewhere.</source>
        <translation>Pakettia ei voitu tallentaa. Mitään piirtämääsi ei ole menetetty: tallenna uudelleen tai vie paketti muualle.</translation>
    </message>
    <message>
        <source>Saved.</source>
        <translation>Tallennettu.</translation>
    </message>
    <message>
        <source>These levels have not been cleared in a test play: %1. Export the pack anyway?</source>
        <translation>Näitä tasoja ei ole läpäisty testipelissä: %1. Viedäänkö paketti silti?</translation>
    </message>
    <message>
        <source>The file could not be written.</source>
        <translation>Tiedostoon ei voitu kirjoittaa.</translation>
    </message>
    <message>
        <source>Save the changes to the pack?</source>
        <translation>Tallennetaanko paketin muutokset?</translation>
    </message>
    <message>
        <source>Test play: level %1</source>
        <extracomment>%1 is the level&apos;s number in its pack.</extracomment>
        <translation>Testipeli: taso %1</translation>
    </message>
    <message>
        <source>The level editor was closed before the pack %1 was saved. Take back what was drawn?</source>
        <translation>Tasoeditori suljettiin ennen kuin paketti %1 tallennettiin. Palautetaanko piirretty?</translation>
    </message>
    <message>
        <source>Box exit</source>
        <translation>Laatikkouloskäynti</translation>
    </message>
    <message>
        <source>Door</source>
        <translation>Ovi</translation>
    </message>
    <message>
        <source>The box exit opens inside the fence, with at most four doors; place it first.</source>
        <translation>Laatikkouloskäynti avautuu aidan sisäpuolelle, enintään neljällä ovella; aseta se ensin.</translation>
    </message>
    <message>
        <source>Change the box exit</source>
        <translation>Muuta laatikkouloskäyntiä</translation>
    </message>
    <message>
        <source>Move a step</source>
        <translation>Siirrä vaihetta</translation>
    </message>
</context>
<context>
    <name>Pad</name>
    <message>
        <source>Pad connected: %1</source>
        <extracomment>%1 is the pad&apos;s name as the pad gives it (&quot;Xbox 360 Controller&quot;).</extracomment>
        <translation>Peliohjain kytketty: %1</translation>
    </message>
    <message>
        <source>Pad disconnected: %1</source>
        <translation>Peliohjain irrotettu: %1</translation>
    </message>
    <message>
        <source>steer, move</source>
        <translation>ohjaa, siirry</translation>
    </message>
    <message>
        <source>play again, OK</source>
        <translation>uudestaan, OK</translation>
    </message>
    <message>
        <source>back</source>
        <translation>takaisin</translation>
    </message>
    <message>
        <source>new game</source>
        <translation>uusi peli</translation>
    </message>
    <message>
        <source>training</source>
        <translation>harjoitus</translation>
    </message>
    <message>
        <source>pause</source>
        <translation>tauko</translation>
    </message>
    <message>
        <source>quit</source>
        <translation>lopeta</translation>
    </message>
    <message>
        <source>zoom out</source>
        <translation>loitonna</translation>
    </message>
    <message>
        <source>zoom in</source>
        <translation>lähennä</translation>
    </message>
    <message>
        <source>help</source>
        <translation>ohje</translation>
    </message>
    <message>
        <source>D-pad, left stick</source>
        <translation>ristiohjain, vasen sauva</translation>
    </message>
    <message>
        <source>top ten, watch a game</source>
        <translation>top 10, katso peli</translation>
    </message>
    <message>
        <source>options, next level</source>
        <translation>asetukset, seur. taso</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>version %1</source>
        <extracomment>The version line of the title picture, 243 x 20 pixels; %1 is the version number.</extracomment>
        <translation>versio %1</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>The OK button&apos;s picture: the word between angle marks, 28 x 16 pixels.</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>New GAME</source>
        <extracomment>Menu button, 81 x 16 pixels.</extracomment>
        <translation>Uusi PELI</translation>
    </message>
    <message>
        <source>TRAINING</source>
        <extracomment>Menu button, 86 x 16 pixels.</extracomment>
        <translation>HARJOITUS</translation>
    </message>
    <message>
        <source>Options</source>
        <extracomment>Menu button, 60 x 16 pixels.</extracomment>
        <translation>Asetukset</translation>
    </message>
    <message>
        <source>Top Ten</source>
        <extracomment>Menu button, 69 x 16 pixels.</extracomment>
        <translation>Top 10</translation>
    </message>
    <message>
        <source>HELP</source>
        <extracomment>Menu button, 40 x 16 pixels.</extracomment>
        <translation>OHJE</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>Menu button, 40 x 16 pixels.</extracomment>
        <translation>Lopeta</translation>
    </message>
    <message>
        <source>Score</source>
        <extracomment>Status panel picture, 44 x 19 pixels.</extracomment>
        <translation>Pisteet</translation>
    </message>
    <message>
        <source>Level</source>
        <extracomment>Status panel picture, 44 x 19 pixels.</extracomment>
        <translation>Taso</translation>
    </message>
    <message>
        <source>Top Scores</source>
        <extracomment>Banner of the top-ten window, 148 x 30 pixels.</extracomment>
        <translation>Parhaat</translation>
    </message>
    <message>
        <source>Game Complete !</source>
        <extracomment>Banner of the game-complete window, 403 x 61 pixels.</extracomment>
        <translation>Peli läpäisty !</translation>
    </message>
    <message>
        <source>EXIT</source>
        <extracomment>The exit plate on the board: a word in capitals across two cells of 20 x 20 pixels, split in two between its letters where the cells meet.</extracomment>
        <translation>ULOS</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Kyllä</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Ei</translation>
    </message>
</context>
<context>
    <name>SaveFailure</name>
    <message>
        <source>the folder %1 is read-only.</source>
        <translation>kansio %1 on vain luku -tilassa.</translation>
    </message>
    <message>
        <source>the file %1 is write-protected.</source>
        <translation>tiedosto %1 on kirjoitussuojattu.</translation>
    </message>
    <message>
        <source>%1 is not an ordinary file.</source>
        <translation>%1 ei ole tavallinen tiedosto.</translation>
    </message>
    <message>
        <source>%1 is a link to a place that does not exist.</source>
        <translation>%1 on linkki paikkaan, jota ei ole.</translation>
    </message>
    <message>
        <source>the folder %1 does not exist.</source>
        <translation>kansiota %1 ei ole.</translation>
    </message>
    <message>
        <source>the file %1 has been removed.</source>
        <translation>tiedosto %1 on poistettu.</translation>
    </message>
    <message>
        <source>the disk is full.</source>
        <translation>levy on täynnä.</translation>
    </message>
    <message>
        <source>%1 could not be written (%2).</source>
        <extracomment>%2 is the system&apos;s own words for the error, in English.</extracomment>
        <translation>tiedostoon %1 ei voitu kirjoittaa (%2).</translation>
    </message>
    <message>
        <source>%1 could not be written.</source>
        <translation>tiedostoon %1 ei voitu kirjoittaa.</translation>
    </message>
    <message>
        <source>Your score could not be saved: %1 The table keeps it until you close the game.</source>
        <extracomment>%1 is the reason, the end of a sentence (&quot;the disk is full.&quot;).</extracomment>
        <translation>Pisteitäsi ei voitu tallentaa: %1 Taulukko muistaa ne, kunnes suljet pelin.</translation>
    </message>
    <message>
        <source>Your options could not be saved: %1 They stay as you chose them until you close the game.</source>
        <extracomment>%1 is the reason, the end of a sentence (&quot;the disk is full.&quot;).</extracomment>
        <translation>Asetuksiasi ei voitu tallentaa: %1 Ne pysyvät valintojesi mukaisina, kunnes suljet pelin.</translation>
    </message>
    <message>
        <source>Your zoom and key choices could not be saved: %1 They stay as you chose them until you close the game.</source>
        <extracomment>%1 is the reason, the end of a sentence (&quot;the disk is full.&quot;).</extracomment>
        <translation>Zoomaus- ja näppäinvalintojasi ei voitu tallentaa: %1 Ne pysyvät valintojesi mukaisina, kunnes suljet pelin.</translation>
    </message>
    <message>
        <source>Your score waits to be saved: another program is using %1. It is saved as soon as that program lets go of the file.</source>
        <extracomment>%1 is the score file&apos;s path.</extracomment>
        <translation>Pisteesi odottavat tallennusta: toinen ohjelma käyttää tiedostoa %1. Ne tallennetaan heti, kun se ohjelma vapauttaa tiedoston.</translation>
    </message>
    <message>
        <source>Your score has been saved.</source>
        <translation>Pisteesi on tallennettu.</translation>
    </message>
    <message>
        <source>The replay of this game could not be saved: %1 The game goes on as before.</source>
        <extracomment>%1 is the reason, the end of a sentence (&quot;the disk is full.&quot;).</extracomment>
        <translation>Tämän pelin uusintaa ei voitu tallentaa: %1 Peli jatkuu kuten ennenkin.</translation>
    </message>
    <message>
        <source>Your score still waits to be saved: another program is using %1. It is kept, and saved the next time Tarvo2 starts.</source>
        <extracomment>%1 is the score file&apos;s path.</extracomment>
        <translation>Pisteesi odottavat yhä tallennusta: toinen ohjelma käyttää tiedostoa %1. Ne säilytetään ja tallennetaan, kun Tarvo2 käynnistetään seuraavan kerran.</translation>
    </message>
    <message>
        <source>The score that waited when Tarvo2 last ended has been saved in the top ten.</source>
        <translation>Pisteet, jotka odottivat Tarvo2:n edellisen kerran päättyessä, on nyt tallennettu kymmenen parhaan listaan.</translation>
    </message>
</context>
<context>
    <name>StatusPanel</name>
    <message>
        <source>Tr</source>
        <extracomment>The level counter of a training game: two letters, short for Training.</extracomment>
        <translation>Ha</translation>
    </message>
</context>
<context>
    <name>SteeringKeys</name>
    <message>
        <source>F1 and 1 start a new game</source>
        <translation>F1 ja 1 aloittavat uuden pelin</translation>
    </message>
    <message>
        <source>F2 and 2 start a training game</source>
        <translation>F2 ja 2 aloittavat harjoituksen</translation>
    </message>
    <message>
        <source>F3 and 3 open the options</source>
        <translation>F3 ja 3 avaavat asetukset</translation>
    </message>
    <message>
        <source>F4 and 4 show the top ten</source>
        <translation>F4 ja 4 näyttävät kymmenen parasta</translation>
    </message>
    <message>
        <source>F5 and 5 show the help</source>
        <translation>F5 ja 5 näyttävät ohjeen</translation>
    </message>
    <message>
        <source>F6, 6 and Esc ask to quit</source>
        <translation>F6, 6 ja Esc kysyvät, haluatko lopettaa</translation>
    </message>
    <message>
        <source>P and Pause pause the game</source>
        <translation>P ja Pause keskeyttävät pelin</translation>
    </message>
    <message>
        <source>Enter and Space start a new game after a finished one</source>
        <translation>Enter ja välilyönti aloittavat uuden pelin edellisen jälkeen</translation>
    </message>
    <message>
        <source>the Up arrow and keypad 8 steer up</source>
        <translation>nuoli ylös ja Num 8 ohjaavat ylös</translation>
    </message>
    <message>
        <source>the Right arrow and keypad 6 steer right</source>
        <translation>nuoli oikealle ja Num 6 ohjaavat oikealle</translation>
    </message>
    <message>
        <source>the Down arrow and keypad 2 steer down</source>
        <translation>nuoli alas ja Num 2 ohjaavat alas</translation>
    </message>
    <message>
        <source>the Left arrow and keypad 4 steer left</source>
        <translation>nuoli vasemmalle ja Num 4 ohjaavat vasemmalle</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Ylös</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Oikea</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Alas</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Vasen</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Tauko</translation>
    </message>
    <message>
        <source>That key</source>
        <extracomment>Stands for a key without a name in &quot;%1 cannot be chosen: ...&quot;.</extracomment>
        <translation>Tätä näppäintä</translation>
    </message>
    <message>
        <source>%1 cannot be chosen: %2.</source>
        <extracomment>%1 is the key (&quot;F1&quot;, &quot;That key&quot;), %2 what the key already does (&quot;F1 and 1 start a new game&quot;).</extracomment>
        <translation>%1 ei voi valita: %2.</translation>
    </message>
    <message>
        <source>That key cannot be chosen.</source>
        <translation>Tätä näppäintä ei voi valita.</translation>
    </message>
    <message>
        <source>%1 cannot be chosen: it is already the key for %2.</source>
        <extracomment>%1 is the key, %2 the command it already serves: Up, Right, Down, Left or Pause.</extracomment>
        <translation>%1 ei voi valita: se on jo komennon %2 näppäin.</translation>
    </message>
    <message>
        <source>F11 switches full screen</source>
        <translation>F11 vaihtaa koko näytön tilan</translation>
    </message>
    <message>
        <source>Ctrl with Plus, Minus, Equals or 0 changes the zoom</source>
        <translation>Ctrl ja plus, miinus, yhtäsuuruusmerkki tai 0 muuttavat zoomausta</translation>
    </message>
    <message>
        <source>F8 shows the replays</source>
        <translation>F8 näyttää uusinnat</translation>
    </message>
    <message>
        <source>F9 shows the levels</source>
        <translation>F9 näyttää tasot</translation>
    </message>
    <message>
        <source>F7 lists your games</source>
        <translation>F7 näyttää pelisi</translation>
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
        <translation>Lisätietoja</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Tietoja</translation>
    </message>
    <message>
        <source>Tarvo2 team</source>
        <translation>Tarvo2-tiimi</translation>
    </message>
    <message>
        <source>March 2001 year.</source>
        <translation>Maaliskuu 2001.</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Quit</source>
        <translation>Lopetus</translation>
    </message>
    <message>
        <source>Do You Want to Quit?</source>
        <translation>Haluatko lopettaa?</translation>
    </message>
</context>
<context>
    <name>TKeysForm</name>
    <message>
        <source>Up</source>
        <translation>Ylös</translation>
    </message>
    <message>
        <source>Up arrow, keypad 8</source>
        <translation>Nuoli ylös, Num 8</translation>
    </message>
    <message>
        <source>Press the key for Up.</source>
        <translation>Paina näppäintä suunnalle Ylös.</translation>
    </message>
    <message>
        <source>%1 now steers up.</source>
        <translation>%1 ohjaa nyt ylös.</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Oikea</translation>
    </message>
    <message>
        <source>Right arrow, keypad 6</source>
        <translation>Nuoli oikealle, Num 6</translation>
    </message>
    <message>
        <source>Press the key for Right.</source>
        <translation>Paina näppäintä suunnalle Oikea.</translation>
    </message>
    <message>
        <source>%1 now steers right.</source>
        <translation>%1 ohjaa nyt oikealle.</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Alas</translation>
    </message>
    <message>
        <source>Down arrow, keypad 2</source>
        <translation>Nuoli alas, Num 2</translation>
    </message>
    <message>
        <source>Press the key for Down.</source>
        <translation>Paina näppäintä suunnalle Alas.</translation>
    </message>
    <message>
        <source>%1 now steers down.</source>
        <translation>%1 ohjaa nyt alas.</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Vasen</translation>
    </message>
    <message>
        <source>Left arrow, keypad 4</source>
        <translation>Nuoli vasemmalle, Num 4</translation>
    </message>
    <message>
        <source>Press the key for Left.</source>
        <translation>Paina näppäintä suunnalle Vasen.</translation>
    </message>
    <message>
        <source>%1 now steers left.</source>
        <translation>%1 ohjaa nyt vasemmalle.</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Tauko</translation>
    </message>
    <message>
        <source>P, Pause</source>
        <translation>P, Pause</translation>
    </message>
    <message>
        <source>Press the key for Pause.</source>
        <translation>Paina näppäintä tauolle.</translation>
    </message>
    <message>
        <source>%1 now pauses.</source>
        <translation>%1 keskeyttää nyt pelin.</translation>
    </message>
    <message>
        <source>Click a key button, then press the key. Keys count by their place on the keyboard.</source>
        <translation>Napsauta painiketta ja paina näppäintä. Ratkaisevaa on näppäimen paikka.</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Näppäimet</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Komento</translation>
    </message>
    <message>
        <source>Fixed keys</source>
        <translation>Vakionäppäimet</translation>
    </message>
    <message>
        <source>Your key</source>
        <translation>Oma näppäin</translation>
    </message>
    <message>
        <source>WASD</source>
        <translation>WASD</translation>
    </message>
    <message>
        <source>No extra keys</source>
        <translation>Tyhjennä</translation>
    </message>
    <message>
        <source>Press a key</source>
        <translation>Paina</translation>
    </message>
    <message>
        <source>%1 The key stays as it was.</source>
        <extracomment>%1 is why the key was refused, a whole sentence.</extracomment>
        <translation>%1 Näppäin pysyy ennallaan.</translation>
    </message>
    <message>
        <source>W, A, S and D steer.</source>
        <translation>W, A, S ja D ohjaavat.</translation>
    </message>
    <message>
        <source>Only the fixed keys steer and pause.</source>
        <translation>Vain vakionäppäimet ohjaavat ja keskeyttävät.</translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>A key button&apos;s text when the command has no extra key.</extracomment>
        <translation>ei ole</translation>
    </message>
    <message>
        <source>D-pad or stick up</source>
        <translation>risti/sauva ylös</translation>
    </message>
    <message>
        <source>D-pad or stick right</source>
        <translation>risti/sauva oikealle</translation>
    </message>
    <message>
        <source>D-pad or stick down</source>
        <translation>risti/sauva alas</translation>
    </message>
    <message>
        <source>D-pad or stick left</source>
        <translation>risti/sauva vasemmalle</translation>
    </message>
    <message>
        <source>Pad</source>
        <translation>Peliohjain</translation>
    </message>
    <message>
        <source>Pad: %1</source>
        <extracomment>%1 is the connected pad&apos;s name as it gives it, or the names of two.</extracomment>
        <translation>Peliohjain: %1</translation>
    </message>
</context>
<context>
    <name>TLevelsForm</name>
    <message>
        <source>The file is too large for a pack of levels.</source>
        <translation>Tiedosto on liian suuri tasopaketiksi.</translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation>Tiedostoa ei voi lukea.</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Rivi %1: %2</translation>
    </message>
    <message>
        <source>Packs of levels (*.tarvo2-levels)</source>
        <translation>Tasopaketit (*.tarvo2-levels)</translation>
    </message>
    <message>
        <source>Export a pack of levels</source>
        <translation>Vie tasopaketti</translation>
    </message>
    <message>
        <source>Import a pack of levels</source>
        <translation>Tuo tasopaketti</translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>Tasot</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nimi</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Tekijä</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Paras</translation>
    </message>
    <message>
        <source>Start at level:</source>
        <translation>Aloita tasolta:</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Pelaa</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>Tuo...</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Vie...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Poista</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Lisää</translation>
    </message>
    <message>
        <source>Add the pack &quot;%1&quot; by %2, %3 levels?</source>
        <translation>Lisätäänkö paketti ”%1” (tekijä %2, %3 tasoa)?</translation>
    </message>
    <message>
        <source>%1 is not a pack of levels. %2</source>
        <translation>%1 ei ole tasopaketti. %2</translation>
    </message>
    <message>
        <source>The pack &quot;%1&quot; is already there. Replace it with this one?</source>
        <translation>Paketti ”%1” on jo olemassa. Korvataanko se tällä?</translation>
    </message>
    <message>
        <source>Added: %1</source>
        <translation>Lisätty: %1</translation>
    </message>
    <message>
        <source>This pack has the id of the game&apos;s own levels and cannot be added.</source>
        <translation>Tällä paketilla on pelin omien tasojen tunniste, eikä sitä voi lisätä.</translation>
    </message>
    <message>
        <source>The pack could not be kept in %1.</source>
        <translation>Pakettia ei voitu tallentaa kansioon %1.</translation>
    </message>
    <message>
        <source>%1 could not be written.</source>
        <translation>Tiedostoa %1 ei voitu kirjoittaa.</translation>
    </message>
    <message>
        <source>Exported to %1</source>
        <translation>Viety tiedostoon %1</translation>
    </message>
    <message>
        <source>Delete the pack &quot;%1&quot;?</source>
        <translation>Poistetaanko paketti ”%1”?</translation>
    </message>
    <message>
        <source>Delete the file %1? It is not a pack of levels.</source>
        <translation>Poistetaanko tiedosto %1? Se ei ole tasopaketti.</translation>
    </message>
    <message>
        <source>New pack...</source>
        <translation>Uusi paketti...</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Muokkaa...</translation>
    </message>
    <message>
        <source>Level %1 of this pack cannot be played through yet: mend it in the editor first.</source>
        <translation>Paketin taso %1 ei ole vielä läpäistävissä: korjaa se ensin editorissa.</translation>
    </message>
    <message>
        <source>Every level of this pack is cleared.</source>
        <translation>Paketin kaikki tasot on läpäisty.</translation>
    </message>
    <message>
        <source>Levels cleared: %1 of %2.</source>
        <extracomment>%1 levels of %2 have a clear: a game that completes them.</extracomment>
        <translation>Läpäistyt tasot: %1/%2.</translation>
    </message>
    <message>
        <source>Start the new pack as a copy of the game&apos;s own sixteen levels? (No: one empty level.)</source>
        <translation>Aloitetaanko uusi paketti pelin omien kuudentoista tason kopiona? (Ei: yksi tyhjä taso.)</translation>
    </message>
    <message>
        <source>My levels</source>
        <translation>Omat tasot</translation>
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
        <translation>Peli läpäisty!</translation>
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
        <translation>Tässä pelissä ohjaat käärmettäsi pelilaudalla ja syöt kaikki 
omenat väistellen kiviä, aitaa, muureja ja omaa häntääsi! 
Lyhyenä ja nälkäisenä mutkat on helppo ottaa, mutta jokainen 
syöty omena tekee sinusta pidemmän ja nopeamman. Pelissä on 
kaksi tilaa: Normaali ja Harjoitus.  Normaalissa tilassa on 16 
tasoa. Jokainen taso on edellistä vaikeampi: omenoita on 
enemmän, uusia esteitä ilmestyy ja pelialue pienenee.  
Varo bonusruutuja - pieniä ruutuja, joissa on merkki. Ne 
voivat olla hyödyllisiä, haitallisia tai hauskoja. Syö myös 
sienet.</translation>
    </message>
    <message>
        <source>Bonus:</source>
        <translation>Bonukset:</translation>
    </message>
    <message>
        <source>B : Add Score</source>
        <translation>B : Lisää pisteitä</translation>
    </message>
    <message>
        <source>S : Decrease Snake Speed</source>
        <translation>S : Käärme hidastuu</translation>
    </message>
    <message>
        <source>L : Decrease Snake Tail Length</source>
        <translation>L : Häntä lyhenee</translation>
    </message>
    <message>
        <source>N : Go To Next Level</source>
        <translation>N : Seuraavalle tasolle</translation>
    </message>
    <message>
        <source>D : Death (Don&apos;t eat it!)</source>
        <translation>D : Kuolema (älä syö!)</translation>
    </message>
    <message>
        <source>T : Time-Bonus</source>
        <translation>T : Aikabonus</translation>
    </message>
    <message>
        <source>? : Surprise!</source>
        <translation>? : Yllätys!</translation>
    </message>
    <message>
        <source>In Option menu you can change Start level, adjust difficulty of 
training game - select number of stones and apples.</source>
        <translation>Asetuksista voit valita aloitustason ja säätää harjoituspelin 
vaikeutta - valitse kivien ja omenoiden määrä.</translation>
    </message>
    <message>
        <source>Control:</source>
        <translation>Ohjaus:</translation>
    </message>
    <message>
        <source>Move: Arrow keys</source>
        <translation>Liiku: nuolinäppäimet</translation>
    </message>
    <message>
        <source>F1 : Start New Game</source>
        <translation>F1 : Uusi peli</translation>
    </message>
    <message>
        <source>F2 : Training</source>
        <translation>F2 : Harjoitus</translation>
    </message>
    <message>
        <source>F3 : Options Menu</source>
        <translation>F3 : Asetukset</translation>
    </message>
    <message>
        <source>F4 : Top Ten Table</source>
        <translation>F4 : Kymmenen parasta</translation>
    </message>
    <message>
        <source>F5 : Help</source>
        <translation>F5 : Ohje</translation>
    </message>
    <message>
        <source>F6 : Exit</source>
        <translation>F6 : Lopeta</translation>
    </message>
    <message>
        <source>P : pause </source>
        <translation>P : tauko </translation>
    </message>
    <message>
        <source>System requirements: Windows 95/98/ME/NT/2000; SVGA 
graphic adapter with 
16-bit or 24-bit color; and 2Mb of hard disk space.</source>
        <translation>Järjestelmävaatimukset: Windows 95/98/ME/NT/2000; SVGA-
näytönohjain, 
16- tai 24-bittiset värit; ja 2 Mt levytilaa.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ohje</translation>
    </message>
</context>
<context>
    <name>Toptions_form</name>
    <message>
        <source>New Game Start from</source>
        <translation>Uusi peli alkaa</translation>
    </message>
    <message>
        <source>Training</source>
        <translation>Harjoitus</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Asetukset</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Taso %1</translation>
    </message>
    <message>
        <source>Stones:</source>
        <translation>Kiviä:</translation>
    </message>
    <message>
        <source>Apples:</source>
        <translation>Omenoita:</translation>
    </message>
    <message>
        <source>Bonus in trining</source>
        <translation>Bonukset</translation>
    </message>
    <message>
        <source>Slow Game</source>
        <translation>Hitaasti</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Äänet</translation>
    </message>
    <message>
        <source>Quick turns</source>
        <translation>Pikakäännös</translation>
    </message>
    <message>
        <source>Keys...</source>
        <translation>Näppäimet...</translation>
    </message>
</context>
<context>
    <name>Ttextform</name>
    <message>
        <source>GAME OVER!</source>
        <translation>PELI OHI!</translation>
    </message>
    <message>
        <source>You&apos;ve eaten yourself</source>
        <translation>Söit itsesi</translation>
    </message>
    <message>
        <source>You&apos;ve eaten the stone</source>
        <translation>Söit kiven</translation>
    </message>
    <message>
        <source>You&apos;ve eaten the fence</source>
        <translation>Söit aidan</translation>
    </message>
    <message>
        <source>Level Complete!</source>
        <translation>Taso läpäisty!</translation>
    </message>
    <message>
        <source>You&apos;ve eaten the wall</source>
        <translation>Söit muurin</translation>
    </message>
    <message>
        <source>You&apos;ve eaten the brick</source>
        <translation>Söit tiilen</translation>
    </message>
    <message>
        <source>GAME COMPLETE!!!</source>
        <translation>PELI LÄPÄISTY!!!</translation>
    </message>
    <message>
        <source>You&apos;ve eaten death-bonus</source>
        <translation>Söit kuolonbonuksen</translation>
    </message>
    <message>
        <source>Out of Time!</source>
        <translation>Aika loppui!</translation>
    </message>
</context>
<context>
    <name>Ttextform2</name>
    <message>
        <source>Eat all apples on level</source>
        <translation>Syö tason kaikki omenat</translation>
    </message>
    <message>
        <source>Eat %1 apples</source>
        <translation>Syö %1 omenaa</translation>
    </message>
    <message>
        <source>Eat %1 apples!</source>
        <translation>Syö %1 omenaa!</translation>
    </message>
    <message>
        <source>Eat %1 apples!!!</source>
        <translation>Syö %1 omenaa!!!</translation>
    </message>
    <message>
        <source>Get %1 of score</source>
        <translation>Kerää %1 pistettä</translation>
    </message>
    <message>
        <source>Go to EXIT</source>
        <translation>Mene ULOS</translation>
    </message>
    <message>
        <source>Level </source>
        <translation>Taso </translation>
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
        <translation>Kymmenen parasta</translation>
    </message>
    <message>
        <source>Enter your name</source>
        <translation>Kirjoita nimesi</translation>
    </message>
    <message>
        <source>“%1” cannot be stored in a name: names take only letters of the Latin alphabet, digits and signs.</source>
        <extracomment>%1 is the character that was typed and refused.</extracomment>
        <translation>”%1” ei kelpaa nimeen: nimiin kelpaavat vain latinalaisen aakkoston kirjaimet, numerot ja merkit.</translation>
    </message>
</context>
<context>
    <name>WatchWindow</name>
    <message>
        <source>There is no replay of this game.</source>
        <translation>Tästä pelistä ei ole uusintaa.</translation>
    </message>
    <message>
        <source>Replay</source>
        <translation>Uusinta</translation>
    </message>
    <message>
        <source>This replay cannot be played: %1</source>
        <extracomment>%1 is the reason.</extracomment>
        <translation>Tätä uusintaa ei voi toistaa: %1</translation>
    </message>
    <message>
        <source>paused</source>
        <translation>tauolla</translation>
    </message>
    <message>
        <source>the end</source>
        <translation>loppu</translation>
    </message>
    <message>
        <source>the file %1 cannot be read.</source>
        <translation>tiedostoa %1 ei voi lukea.</translation>
    </message>
    <message>
        <source>Checking the replay: %1 %</source>
        <extracomment>%1 is how much of the replay is checked, in per cent.</extracomment>
        <translation>Uusintaa tarkistetaan: %1 %</translation>
    </message>
    <message>
        <source>This file is not a Tarvo2 replay.</source>
        <translation>Tämä tiedosto ei ole Tarvo2-uusinta.</translation>
    </message>
    <message>
        <source>This replay is of format %1; this version of Tarvo2 plays format %2.</source>
        <translation>Tämän uusinnan muoto on %1; tämä Tarvo2:n versio toistaa muotoa %2.</translation>
    </message>
    <message>
        <source>The replay does not say its score.</source>
        <translation>Uusinta ei kerro pisteitään.</translation>
    </message>
    <message>
        <source>A number of the replay&apos;s description is damaged.</source>
        <translation>Uusinnan kuvauksen luku on vioittunut.</translation>
    </message>
    <message>
        <source>line %1 is longer than %2 bytes.</source>
        <extracomment>%1 is a line number, %2 a count of bytes.</extracomment>
        <translation>rivi %1 on pidempi kuin %2 tavua.</translation>
    </message>
    <message>
        <source>line %1 starts a second game.</source>
        <translation>rivi %1 aloittaa toisen pelin.</translation>
    </message>
    <message>
        <source>line %1 comes after the end of the game.</source>
        <translation>rivi %1 tulee pelin päättymisen jälkeen.</translation>
    </message>
    <message>
        <source>the game ends with the score %1, the replay says %2.</source>
        <translation>peli päättyy pisteisiin %1, uusinta sanoo %2.</translation>
    </message>
    <message>
        <source>the game ends on level %1, the replay says %2.</source>
        <translation>peli päättyy tasolle %1, uusinta sanoo %2.</translation>
    </message>
    <message>
        <source>line %1 is not one a recording of the game writes.</source>
        <extracomment>%1 is a line number.</extracomment>
        <translation>rivi %1 ei ole sellainen, jonka pelin tallennus kirjoittaa.</translation>
    </message>
    <message>
        <source>No game has been recorded yet.</source>
        <translation>Yhtään peliä ei ole vielä tallennettu.</translation>
    </message>
    <message>
        <source>Space: pause</source>
        <translation>Välilyönti: tauko</translation>
    </message>
    <message>
        <source>+ -: speed</source>
        <translation>+ -: nopeus</translation>
    </message>
    <message>
        <source>Right: one step</source>
        <translation>Oikea: yksi askel</translation>
    </message>
    <message>
        <source>N: next level</source>
        <translation>N: seuraava taso</translation>
    </message>
    <message>
        <source>Esc: leave</source>
        <translation>Esc: lopeta</translation>
    </message>
    <message>
        <source>The pack of levels this replay holds is not the one it was recorded on.</source>
        <translation>Tämän tallenteen tasopaketti ei ole se, jolla se tallennettiin.</translation>
    </message>
    <message>
        <source>Left: one step back</source>
        <translation>Vasen: askel taaksepäin</translation>
    </message>
</context>
<context>
    <name>YourGames</name>
    <message>
        <source>game</source>
        <translation>peli</translation>
    </message>
    <message>
        <source>training</source>
        <translation>harjoitus</translation>
    </message>
    <message>
        <source>built-in</source>
        <translation>sisäänrakennettu</translation>
    </message>
    <message>
        <source>Replays (*.tarvo2-replay)</source>
        <translation>Uusinnat (*.tarvo2-replay)</translation>
    </message>
    <message>
        <source>Export a replay</source>
        <translation>Vie uusinta</translation>
    </message>
    <message>
        <source>Import a replay</source>
        <translation>Tuo uusinta</translation>
    </message>
    <message>
        <source>Your games</source>
        <translation>Pelisi</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Päivä</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Laji</translation>
    </message>
    <message>
        <source>Pack</source>
        <translation>Paketti</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Taso</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Pisteet</translation>
    </message>
    <message>
        <source>Moves</source>
        <translation>Siirrot</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Aika</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nimi</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>Katso</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Poista</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Vie...</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>Tuo...</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Säilytä</translation>
    </message>
    <message>
        <source>Delete the game of %1 with the score %2?</source>
        <extracomment>%1 is the date of the game, %2 its score.</extracomment>
        <translation>Poistetaanko peli %1, pisteet %2?</translation>
    </message>
    <message>
        <source>The game could not be deleted.</source>
        <translation>Peliä ei voitu poistaa.</translation>
    </message>
    <message>
        <source>The game is deleted.</source>
        <translation>Peli on poistettu.</translation>
    </message>
    <message>
        <source>%1 could not be written.</source>
        <extracomment>%1 is a file name.</extracomment>
        <translation>Tiedostoa %1 ei voitu kirjoittaa.</translation>
    </message>
    <message>
        <source>The game is saved as %1.</source>
        <extracomment>%1 is a file name.</extracomment>
        <translation>Peli on tallennettu nimellä %1.</translation>
    </message>
    <message>
        <source>This game is kept however many games follow.</source>
        <translation>Tämä peli säilyy, vaikka sen jälkeen pelattaisiin kuinka monta peliä.</translation>
    </message>
    <message>
        <source>This game goes once enough newer games are saved.</source>
        <translation>Tämä peli poistuu, kun tarpeeksi uudempia pelejä on tallennettu.</translation>
    </message>
    <message>
        <source>%1 cannot be read.</source>
        <extracomment>%1 is a file name.</extracomment>
        <translation>Tiedostoa %1 ei voi lukea.</translation>
    </message>
    <message>
        <source>Checking %1...</source>
        <extracomment>%1 is a file name.</extracomment>
        <translation>Tarkistetaan %1...</translation>
    </message>
    <message>
        <source>%1 is not imported: %2</source>
        <extracomment>%1 is a file name, %2 why it is no replay the game plays.</extracomment>
        <translation>Tiedostoa %1 ei tuotu: %2</translation>
    </message>
    <message>
        <source>%1 could not be saved in the replays folder.</source>
        <extracomment>%1 is a file name.</extracomment>
        <translation>Tiedostoa %1 ei voitu tallentaa uusintojen kansioon.</translation>
    </message>
    <message>
        <source>%1 is imported and kept.</source>
        <extracomment>%1 is a file name.</extracomment>
        <translation>%1 on tuotu ja säilytetään.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>tarvo2: the game needs a graphical display (X11 or Wayland); without one, run it as: xvfb-run -a tarvo2</source>
        <translation>tarvo2: peli tarvitsee graafisen näytön (X11 tai Wayland); ilman sitä käynnistä se näin: xvfb-run -a tarvo2</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Tuntematon virhe</translation>
    </message>
    <message>
        <source>tarvo2: QT_SCALE_FACTOR=%1 is not a scale the game can use: give a number from 1 to 8, or unset it</source>
        <translation>tarvo2: QT_SCALE_FACTOR=%1 ei ole mittakaava, jota peli voi käyttää: anna luku väliltä 1–8 tai poista muuttuja</translation>
    </message>
    <message>
        <source>tarvo2: the screen&apos;s scale, %1, is outside what the game can show (1 to 8); check QT_SCALE_FACTOR and QT_SCREEN_SCALE_FACTORS</source>
        <translation>tarvo2: näytön mittakaava, %1, on sen ulkopuolella, mitä peli voi näyttää (1–8); tarkista QT_SCALE_FACTOR ja QT_SCREEN_SCALE_FACTORS</translation>
    </message>
</context>
</TS>
