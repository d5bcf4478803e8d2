<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Boxes</name>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>Ein unerwarteter Fehler ist aufgetreten.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Displays this help and exits.</source>
        <translation>Zeigt diese Hilfe an und beendet das Programm.</translation>
    </message>
    <message>
        <source>A puzzle game: turn every cell of the board into a green X.</source>
        <translation>Ein Denkspiel: Verwandeln Sie jede Zelle des Spielfelds in ein grünes X.</translation>
    </message>
</context>
<context>
    <name>GameNotice</name>
    <message>
        <source>Please increase your display resolution to play with this field size!</source>
        <translation>Bitte erhöhen Sie die Bildschirmauflösung, um mit dieser Feldgröße zu spielen!</translation>
    </message>
</context>
<context>
    <name>Levels</name>
    <message>
        <source>&amp;Super Easy  (3X3)</source>
        <extracomment>A level of the Difficulty Level menu, with its board&apos;s columns X rows; the blanks before the size are the game&apos;s own.</extracomment>
        <translation>&amp;Kinderleicht  (3X3)</translation>
    </message>
    <message>
        <source>&amp;Easy   (4X4)</source>
        <translation>&amp;Leicht   (4X4)</translation>
    </message>
    <message>
        <source>&amp;Medium   (5X5)</source>
        <translation>&amp;Mittel   (5X5)</translation>
    </message>
    <message>
        <source>&amp;Hard  (6X6)</source>
        <translation>&amp;Schwer  (6X6)</translation>
    </message>
    <message>
        <source>&amp;Very Hard   (7X7)</source>
        <translation>Sehr sch&amp;wer   (7X7)</translation>
    </message>
    <message>
        <source>S&amp;uper HUMAN   (8X8)</source>
        <extracomment>Beyond human: the capitals are the game&apos;s own.</extracomment>
        <translation>&amp;ÜBERMENSCHLICH   (8X8)</translation>
    </message>
    <message>
        <source>&amp;Genius  (9X9)</source>
        <translation>&amp;Genie  (9X9)</translation>
    </message>
    <message>
        <source>&amp;Phenomen  (10X10)</source>
        <extracomment>A phenomenon: a player of outstanding gift.</extracomment>
        <translation>&amp;Phänomen  (10X10)</translation>
    </message>
    <message>
        <source>&amp;Impossible  (18X11)</source>
        <translation>&amp;Unmöglich  (18X11)</translation>
    </message>
    <message>
        <source>&amp;Custom</source>
        <extracomment>The level whose size the player chooses.</extracomment>
        <translation>&amp;Benutzerdefiniert</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>Play</source>
        <extracomment>The word drawn on the small picture (32×22 px) of the button that starts a new game, in big letters. It takes no &amp; letter: F2 starts a game. Keep it short: a long word is drawn too small and the English picture stays.</extracomment>
        <translation>Spielen</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <extracomment>The word drawn on the small picture (26×22 px) of the button that closes a dialog, as the desktop&apos;s OK. The letter after &amp; is underlined in the picture and Alt with it presses the button; it must differ from the other &amp; letters of each dialog showing it (the hall of fame shows it beside &quot;&amp;Clear&quot;).</extracomment>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <extracomment>The word drawn on the small picture (55×22 px) of the button that clears the whole hall of fame. The letter after &amp; is underlined in the picture and Alt with it presses the button; it must differ from the &amp; letter of &quot;&amp;Ok&quot;, which stands beside it.</extracomment>
        <translation>&amp;Leeren</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About...</source>
        <extracomment>The about box&apos;s title; the dots are the game&apos;s own.</extracomment>
        <translation>Über...</translation>
    </message>
    <message>
        <source>Version 1.0</source>
        <extracomment>The game&apos;s version number is 1.0 in every language.</extracomment>
        <translation>Version 1.0</translation>
    </message>
    <message>
        <source>Built with</source>
        <extracomment>Followed by a small heart picture, then &quot;by the Marvolet team&quot;.</extracomment>
        <translation>Mit viel</translation>
    </message>
    <message>
        <source>heart</source>
        <extracomment>The small picture of a heart in the about box, read between &quot;Built with&quot; and &quot;by the Marvolet team&quot;.</extracomment>
        <translation>Herz</translation>
    </message>
    <message>
        <source>by the Marvolet team</source>
        <translation>vom Marvolet-Team</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>A screen reader&apos;s name for the button whose picture says &quot;Ok&quot;.</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Close the about box</source>
        <translation>Das Infofenster schließen</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>green X, set</source>
        <extracomment>What a screen reader says of a cell showing the green X.</extracomment>
        <translation>grünes X, gesetzt</translation>
    </message>
    <message>
        <source>red O, clear</source>
        <extracomment>What a screen reader says of a cell showing the red O.</extracomment>
        <translation>rotes O, leer</translation>
    </message>
    <message>
        <source>Top bar</source>
        <translation>Obere Leiste</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <extracomment>The counter&apos;s value for a screen reader: the seconds of this game.</extracomment>
        <translation>
            <numerusform>%n Sekunde</numerusform>
            <numerusform>%n Sekunden</numerusform>
        </translation>
    </message>
    <message>
        <source>Time of this game</source>
        <translation>Zeit dieses Spiels</translation>
    </message>
    <message>
        <source>Play</source>
        <extracomment>A screen reader&apos;s name for the button whose picture says &quot;Play&quot;; F2 presses it too.</extracomment>
        <translation>Spielen</translation>
    </message>
    <message>
        <source>Start a new game</source>
        <translation>Ein neues Spiel beginnen</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Spielfeld</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Spiel</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Neues Spiel</translation>
    </message>
    <message>
        <source>&amp;Difficulty Level</source>
        <translation>&amp;Schwierigkeitsgrad</translation>
    </message>
    <message>
        <source>&amp;Hall Of Fame</source>
        <translation>Bes&amp;tenliste</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;?</source>
        <extracomment>The help menu, named by its mnemonic question mark.</extracomment>
        <translation>&amp;?</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <source>Game &amp;Rules</source>
        <translation>Spiel&amp;regeln</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>Column %1, row %2</source>
        <extracomment>A cell of the board for a screen reader: its column and its row, counted from 1 at the top left.</extracomment>
        <translation>Spalte %1, Zeile %2</translation>
    </message>
    <message numerus="yes">
        <source>Board, solved in %n seconds</source>
        <translation>
            <numerusform>Spielfeld, gelöst in %n Sekunde</numerusform>
            <numerusform>Spielfeld, gelöst in %n Sekunden</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TForm3</name>
    <message>
        <source>Choose Field Size</source>
        <translation>Feldgröße wählen</translation>
    </message>
    <message>
        <source>Field Size</source>
        <translation>Feldgröße</translation>
    </message>
    <message>
        <source>Field Width</source>
        <translation>Feldbreite</translation>
    </message>
    <message>
        <source>Field Height</source>
        <translation>Feldhöhe</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>A screen reader&apos;s name for the button whose picture says &quot;Ok&quot;.</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Play on a board of this size</source>
        <translation>Auf einem Spielfeld dieser Größe spielen</translation>
    </message>
</context>
<context>
    <name>TForm4</name>
    <message>
        <source>Hall Of Fame</source>
        <translation>Bestenliste</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>A screen reader&apos;s name for the button whose picture says &quot;Ok&quot;.</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Close the hall of fame</source>
        <translation>Die Bestenliste schließen</translation>
    </message>
    <message>
        <source>Clear</source>
        <extracomment>A screen reader&apos;s name for the button whose picture says &quot;Clear&quot;.</extracomment>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Clear the whole hall of fame</source>
        <translation>Die ganze Bestenliste leeren</translation>
    </message>
    <message>
        <source>Do you really want to clear Hall of fame?</source>
        <translation>Möchten Sie die Bestenliste wirklich leeren?</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <extracomment>The time of a place in the hall of fame, for a screen reader.</extracomment>
        <translation>
            <numerusform>%n Sekunde</numerusform>
            <numerusform>%n Sekunden</numerusform>
        </translation>
    </message>
    <message>
        <source>%1) %2, %3</source>
        <extracomment>A whole row of the hall of fame for a screen reader: %1 the place, %2 the name, %3 the time in seconds.</extracomment>
        <translation>%1) %2, %3</translation>
    </message>
</context>
<context>
    <name>THalls</name>
    <message>
        <source>it is damaged, and no copy of it could be kept beside it, so it is left as it is: %1</source>
        <extracomment>%1 is why the copy could not be made.</extracomment>
        <translation>sie ist beschädigt, und daneben konnte keine Kopie von ihr angelegt werden, daher bleibt sie, wie sie ist: %1</translation>
    </message>
    <message>
        <source>it was replaced by another file while it was saved</source>
        <translation>sie wurde beim Speichern durch eine andere Datei ersetzt</translation>
    </message>
    <message>
        <source>Halls of fame file is corrupted. New file will be created right now!</source>
        <translation>Die Datei der Bestenliste ist beschädigt. Eine neue Datei wird sofort angelegt!</translation>
    </message>
    <message>
        <source>Cannot read the hall of fame file %1: %2</source>
        <extracomment>%1 is the file&apos;s whole path in quotes, %2 why it cannot be read.</extracomment>
        <translation>Die Datei der Bestenliste %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Cannot write the hall of fame file %1: %2</source>
        <extracomment>%1 is the file&apos;s whole path in quotes, %2 why it cannot be written.</extracomment>
        <translation>Die Datei der Bestenliste %1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>sie ist ein Ordner</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>sie ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>another program is using it</source>
        <translation>ein anderes Programm verwendet sie</translation>
    </message>
    <message>
        <source>it is a link that another user made in a folder others can write, so it is not followed</source>
        <translation>sie ist eine Verknüpfung, die ein anderer Benutzer in einem für andere beschreibbaren Ordner angelegt hat, daher wird ihr nicht gefolgt</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>die Datei ist schreibgeschützt</translation>
    </message>
    <message>
        <source>it was replaced by a link while it was saved</source>
        <translation>sie wurde beim Speichern durch eine Verknüpfung ersetzt</translation>
    </message>
    <message>
        <source>it is a link to &quot;%1&quot;, which does not exist, so it is not followed</source>
        <extracomment>%1 is the path the link points to.</extracomment>
        <translation>sie ist eine Verknüpfung auf das nicht vorhandene Ziel „%1“, daher wird ihr nicht gefolgt</translation>
    </message>
</context>
<context>
    <name>THelpWindow</name>
    <message>
        <source>This help topic cannot be found.</source>
        <translation>Dieses Hilfethema wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Marvolet Help</source>
        <translation>Marvolet-Hilfe</translation>
    </message>
</context>
<context>
    <name>TWinForm</name>
    <message>
        <source>Congratulations!!!</source>
        <extracomment>The title and heading of the box that a ranked win opens; the three marks are the game&apos;s own.</extracomment>
        <translation>Glückwunsch!!!</translation>
    </message>
    <message>
        <source>Please enter your name:</source>
        <translation>Bitte geben Sie Ihren Namen ein:</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>A screen reader&apos;s name for the button whose picture says &quot;Ok&quot;.</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Enter your name in the hall of fame</source>
        <translation>Ihren Namen in die Bestenliste eintragen</translation>
    </message>
    <message>
        <source>You has been ranked as Number %1</source>
        <extracomment>%1 is the place earned in the level&apos;s five best, 1 to 5. The grammar is the game&apos;s own.</extracomment>
        <translation>Sie haben Platz %1 erreicht</translation>
    </message>
    <message>
        <source>Your time is no longer among the five best.</source>
        <translation>Ihre Zeit gehört nicht mehr zu den fünf besten.</translation>
    </message>
</context>
</TS>
