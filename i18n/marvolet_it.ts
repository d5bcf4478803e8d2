<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>Boxes</name>
    <message>
        <source>Confirm</source>
        <translation>Conferma</translation>
    </message>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>Si è verificato un errore imprevisto.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Displays this help and exits.</source>
        <translation>Mostra questa guida ed esce.</translation>
    </message>
    <message>
        <source>A puzzle game: turn every cell of the board into a green X.</source>
        <translation>Un rompicapo: trasforma ogni casella della scacchiera in una X verde.</translation>
    </message>
</context>
<context>
    <name>GameNotice</name>
    <message>
        <source>Please increase your display resolution to play with this field size!</source>
        <translation>Aumenta la risoluzione dello schermo per giocare con queste dimensioni del campo!</translation>
    </message>
</context>
<context>
    <name>Levels</name>
    <message>
        <source>&amp;Super Easy  (3X3)</source>
        <extracomment>A level of the Difficulty Level menu, with its board&apos;s columns X rows; the blanks before the size are the game&apos;s own.</extracomment>
        <translation>&amp;Superfacile  (3X3)</translation>
    </message>
    <message>
        <source>&amp;Easy   (4X4)</source>
        <translation>&amp;Facile   (4X4)</translation>
    </message>
    <message>
        <source>&amp;Medium   (5X5)</source>
        <translation>&amp;Medio   (5X5)</translation>
    </message>
    <message>
        <source>&amp;Hard  (6X6)</source>
        <translation>&amp;Difficile  (6X6)</translation>
    </message>
    <message>
        <source>&amp;Very Hard   (7X7)</source>
        <translation>M&amp;olto difficile   (7X7)</translation>
    </message>
    <message>
        <source>S&amp;uper HUMAN   (8X8)</source>
        <extracomment>Beyond human: the capitals are the game&apos;s own.</extracomment>
        <translation>SO&amp;VRUMANO   (8X8)</translation>
    </message>
    <message>
        <source>&amp;Genius  (9X9)</source>
        <translation>&amp;Genio  (9X9)</translation>
    </message>
    <message>
        <source>&amp;Phenomen  (10X10)</source>
        <extracomment>A phenomenon: a player of outstanding gift.</extracomment>
        <translation>F&amp;enomeno  (10X10)</translation>
    </message>
    <message>
        <source>&amp;Impossible  (18X11)</source>
        <translation>&amp;Impossibile  (18X11)</translation>
    </message>
    <message>
        <source>&amp;Custom</source>
        <extracomment>The level whose size the player chooses.</extracomment>
        <translation>&amp;Personalizzato</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>Play</source>
        <extracomment>The word drawn on the small picture (32×22 px) of the button that starts a new game, in big letters. It takes no &amp; letter: F2 starts a game. Keep it short: a long word is drawn too small and the English picture stays.</extracomment>
        <translation>Gioca</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <extracomment>The word drawn on the small picture (26×22 px) of the button that closes a dialog, as the desktop&apos;s OK. The letter after &amp; is underlined in the picture and Alt with it presses the button; it must differ from the other &amp; letters of each dialog showing it (the hall of fame shows it beside &quot;&amp;Clear&quot;).</extracomment>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <extracomment>The word drawn on the small picture (55×22 px) of the button that clears the whole hall of fame. The letter after &amp; is underlined in the picture and Alt with it presses the button; it must differ from the &amp; letter of &quot;&amp;Ok&quot;, which stands beside it.</extracomment>
        <translation>&amp;Cancella</translation>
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
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About...</source>
        <extracomment>The about box&apos;s title; the dots are the game&apos;s own.</extracomment>
        <translation>Informazioni...</translation>
    </message>
    <message>
        <source>Version 1.0</source>
        <extracomment>The game&apos;s version number is 1.0 in every language.</extracomment>
        <translation>Versione 1.0</translation>
    </message>
    <message>
        <source>Built with</source>
        <extracomment>Followed by a small heart picture, then &quot;by the Marvolet team&quot;.</extracomment>
        <translation>Fatto con</translation>
    </message>
    <message>
        <source>heart</source>
        <extracomment>The small picture of a heart in the about box, read between &quot;Built with&quot; and &quot;by the Marvolet team&quot;.</extracomment>
        <translation>cuore</translation>
    </message>
    <message>
        <source>by the Marvolet team</source>
        <translation>dal team di Marvolet</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>A screen reader&apos;s name for the button whose picture says &quot;Ok&quot;.</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Close the about box</source>
        <translation>Chiudi la finestra Informazioni</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>green X, set</source>
        <extracomment>What a screen reader says of a cell showing the green X.</extracomment>
        <translation>X verde, attiva</translation>
    </message>
    <message>
        <source>red O, clear</source>
        <extracomment>What a screen reader says of a cell showing the red O.</extracomment>
        <translation>O rossa, spenta</translation>
    </message>
    <message>
        <source>Top bar</source>
        <translation>Barra superiore</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <extracomment>The counter&apos;s value for a screen reader: the seconds of this game.</extracomment>
        <translation>
            <numerusform>%n secondo</numerusform>
            <numerusform>%n secondi</numerusform>
        </translation>
    </message>
    <message>
        <source>Time of this game</source>
        <translation>Tempo di questa partita</translation>
    </message>
    <message>
        <source>Play</source>
        <extracomment>A screen reader&apos;s name for the button whose picture says &quot;Play&quot;; F2 presses it too.</extracomment>
        <translation>Gioca</translation>
    </message>
    <message>
        <source>Start a new game</source>
        <translation>Inizia una nuova partita</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Scacchiera</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Gioco</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nuova partita</translation>
    </message>
    <message>
        <source>&amp;Difficulty Level</source>
        <translation>&amp;Livello di difficoltà</translation>
    </message>
    <message>
        <source>&amp;Hall Of Fame</source>
        <translation>&amp;Albo d’oro</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;?</source>
        <extracomment>The help menu, named by its mnemonic question mark.</extracomment>
        <translation>&amp;?</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Informazioni</translation>
    </message>
    <message>
        <source>Game &amp;Rules</source>
        <translation>&amp;Regole del gioco</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommario</translation>
    </message>
    <message>
        <source>Column %1, row %2</source>
        <extracomment>A cell of the board for a screen reader: its column and its row, counted from 1 at the top left.</extracomment>
        <translation>Colonna %1, riga %2</translation>
    </message>
    <message numerus="yes">
        <source>Board, solved in %n seconds</source>
        <translation>
            <numerusform>Scacchiera, risolta in %n secondo</numerusform>
            <numerusform>Scacchiera, risolta in %n secondi</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TForm3</name>
    <message>
        <source>Choose Field Size</source>
        <translation>Scegli le dimensioni</translation>
    </message>
    <message>
        <source>Field Size</source>
        <translation>Dimensioni del campo</translation>
    </message>
    <message>
        <source>Field Width</source>
        <translation>Larghezza campo</translation>
    </message>
    <message>
        <source>Field Height</source>
        <translation>Altezza campo</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>A screen reader&apos;s name for the button whose picture says &quot;Ok&quot;.</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Play on a board of this size</source>
        <translation>Gioca su una scacchiera di queste dimensioni</translation>
    </message>
</context>
<context>
    <name>TForm4</name>
    <message>
        <source>Hall Of Fame</source>
        <translation>Albo d’oro</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>A screen reader&apos;s name for the button whose picture says &quot;Ok&quot;.</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Close the hall of fame</source>
        <translation>Chiudi l’albo d’oro</translation>
    </message>
    <message>
        <source>Clear</source>
        <extracomment>A screen reader&apos;s name for the button whose picture says &quot;Clear&quot;.</extracomment>
        <translation>Cancella</translation>
    </message>
    <message>
        <source>Clear the whole hall of fame</source>
        <translation>Cancella tutto l’albo d’oro</translation>
    </message>
    <message>
        <source>Do you really want to clear Hall of fame?</source>
        <translation>Vuoi davvero cancellare l’albo d’oro?</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <extracomment>The time of a place in the hall of fame, for a screen reader.</extracomment>
        <translation>
            <numerusform>%n secondo</numerusform>
            <numerusform>%n secondi</numerusform>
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
        <translation>è danneggiato e non è stato possibile conservarne una copia accanto, quindi viene lasciato com’è: %1</translation>
    </message>
    <message>
        <source>it was replaced by another file while it was saved</source>
        <translation>è stato sostituito da un altro file durante il salvataggio</translation>
    </message>
    <message>
        <source>Halls of fame file is corrupted. New file will be created right now!</source>
        <translation>Il file dell’albo d’oro è danneggiato. Ne verrà creato subito uno nuovo!</translation>
    </message>
    <message>
        <source>Cannot read the hall of fame file %1: %2</source>
        <extracomment>%1 is the file&apos;s whole path in quotes, %2 why it cannot be read.</extracomment>
        <translation>Impossibile leggere il file dell’albo d’oro %1: %2</translation>
    </message>
    <message>
        <source>Cannot write the hall of fame file %1: %2</source>
        <extracomment>%1 is the file&apos;s whole path in quotes, %2 why it cannot be written.</extracomment>
        <translation>Impossibile scrivere il file dell’albo d’oro %1: %2</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>è una cartella</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>non è un file normale</translation>
    </message>
    <message>
        <source>another program is using it</source>
        <translation>è in uso da parte di un altro programma</translation>
    </message>
    <message>
        <source>it is a link that another user made in a folder others can write, so it is not followed</source>
        <translation>è un collegamento creato da un altro utente in una cartella in cui altri possono scrivere, quindi non viene seguito</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>il file è di sola lettura</translation>
    </message>
    <message>
        <source>it was replaced by a link while it was saved</source>
        <translation>è stato sostituito da un collegamento durante il salvataggio</translation>
    </message>
    <message>
        <source>it is a link to &quot;%1&quot;, which does not exist, so it is not followed</source>
        <extracomment>%1 is the path the link points to.</extracomment>
        <translation>è un collegamento a «%1», che non esiste, quindi non viene seguito</translation>
    </message>
</context>
<context>
    <name>THelpWindow</name>
    <message>
        <source>This help topic cannot be found.</source>
        <translation>Impossibile trovare questo argomento della guida.</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommario</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Indietro</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Marvolet Help</source>
        <translation>Guida di Marvolet</translation>
    </message>
</context>
<context>
    <name>TWinForm</name>
    <message>
        <source>Congratulations!!!</source>
        <extracomment>The title and heading of the box that a ranked win opens; the three marks are the game&apos;s own.</extracomment>
        <translation>Complimenti!!!</translation>
    </message>
    <message>
        <source>Please enter your name:</source>
        <translation>Inserisci il tuo nome:</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>A screen reader&apos;s name for the button whose picture says &quot;Ok&quot;.</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Enter your name in the hall of fame</source>
        <translation>Inserisci il tuo nome nell’albo d’oro</translation>
    </message>
    <message>
        <source>You has been ranked as Number %1</source>
        <extracomment>%1 is the place earned in the level&apos;s five best, 1 to 5. The grammar is the game&apos;s own.</extracomment>
        <translation>Sei al posto numero %1 in classifica</translation>
    </message>
    <message>
        <source>Your time is no longer among the five best.</source>
        <translation>Il tuo tempo non è più tra i cinque migliori.</translation>
    </message>
</context>
</TS>
