<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>Boxes</name>
    <message>
        <source>Confirm</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>An unexpected error occurred.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Displays this help and exits.</source>
        <translation>Displays this help and exits.</translation>
    </message>
    <message>
        <source>A puzzle game: turn every cell of the board into a green X.</source>
        <translation>A puzzle game: turn every cell of the board into a green X.</translation>
    </message>
</context>
<context>
    <name>GameNotice</name>
    <message>
        <source>Please increase your display resolution to play with this field size!</source>
        <translation>Please increase your display resolution to play with this field size!</translation>
    </message>
</context>
<context>
    <name>Levels</name>
    <message>
        <source>&amp;Super Easy  (3X3)</source>
        <extracomment>A level of the Difficulty Level menu, with its board&apos;s columns X rows; the blanks before the size are the game&apos;s own.</extracomment>
        <translation>&amp;Super Easy  (3X3)</translation>
    </message>
    <message>
        <source>&amp;Easy   (4X4)</source>
        <translation>&amp;Easy   (4X4)</translation>
    </message>
    <message>
        <source>&amp;Medium   (5X5)</source>
        <translation>&amp;Medium   (5X5)</translation>
    </message>
    <message>
        <source>&amp;Hard  (6X6)</source>
        <translation>&amp;Hard  (6X6)</translation>
    </message>
    <message>
        <source>&amp;Very Hard   (7X7)</source>
        <translation>&amp;Very Hard   (7X7)</translation>
    </message>
    <message>
        <source>S&amp;uper HUMAN   (8X8)</source>
        <extracomment>Beyond human: the capitals are the game&apos;s own.</extracomment>
        <translation>S&amp;uper HUMAN   (8X8)</translation>
    </message>
    <message>
        <source>&amp;Genius  (9X9)</source>
        <translation>&amp;Genius  (9X9)</translation>
    </message>
    <message>
        <source>&amp;Phenomen  (10X10)</source>
        <extracomment>A phenomenon: a player of outstanding gift.</extracomment>
        <translation>&amp;Phenomen  (10X10)</translation>
    </message>
    <message>
        <source>&amp;Impossible  (18X11)</source>
        <translation>&amp;Impossible  (18X11)</translation>
    </message>
    <message>
        <source>&amp;Custom</source>
        <extracomment>The level whose size the player chooses.</extracomment>
        <translation>&amp;Custom</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>Play</source>
        <extracomment>The word drawn on the small picture (32×22 px) of the button that starts a new game, in big letters. It takes no &amp; letter: F2 starts a game. Keep it short: a long word is drawn too small and the English picture stays.</extracomment>
        <translation>Play</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <extracomment>The word drawn on the small picture (26×22 px) of the button that closes a dialog, as the desktop&apos;s OK. The letter after &amp; is underlined in the picture and Alt with it presses the button; it must differ from the other &amp; letters of each dialog showing it (the hall of fame shows it beside &quot;&amp;Clear&quot;).</extracomment>
        <translation>&amp;Ok</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <extracomment>The word drawn on the small picture (55×22 px) of the button that clears the whole hall of fame. The letter after &amp; is underlined in the picture and Alt with it presses the button; it must differ from the &amp; letter of &quot;&amp;Ok&quot;, which stands beside it.</extracomment>
        <translation>&amp;Clear</translation>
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
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About...</source>
        <extracomment>The about box&apos;s title; the dots are the game&apos;s own.</extracomment>
        <translation>About...</translation>
    </message>
    <message>
        <source>Version 1.0</source>
        <extracomment>The game&apos;s version number is 1.0 in every language.</extracomment>
        <translation>Version 1.0</translation>
    </message>
    <message>
        <source>Built with</source>
        <extracomment>Followed by a small heart picture, then &quot;by the Marvolet team&quot;.</extracomment>
        <translation>Built with</translation>
    </message>
    <message>
        <source>by the Marvolet team</source>
        <translation>by the Marvolet team</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>A screen reader&apos;s name for the button whose picture says &quot;Ok&quot;.</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Close the about box</source>
        <translation>Close the about box</translation>
    </message>
    <message>
        <source>heart</source>
        <extracomment>The small picture of a heart in the about box, read between &quot;Built with&quot; and &quot;by the Marvolet team&quot;.</extracomment>
        <translation>heart</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>green X, set</source>
        <extracomment>What a screen reader says of a cell showing the green X.</extracomment>
        <translation>green X, set</translation>
    </message>
    <message>
        <source>red O, clear</source>
        <extracomment>What a screen reader says of a cell showing the red O.</extracomment>
        <translation>red O, clear</translation>
    </message>
    <message>
        <source>Top bar</source>
        <translation>Top bar</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <extracomment>The counter&apos;s value for a screen reader: the seconds of this game.</extracomment>
        <translation>
            <numerusform>%n second</numerusform>
            <numerusform>%n seconds</numerusform>
        </translation>
    </message>
    <message>
        <source>Time of this game</source>
        <translation>Time of this game</translation>
    </message>
    <message>
        <source>Play</source>
        <extracomment>A screen reader&apos;s name for the button whose picture says &quot;Play&quot;; F2 presses it too.</extracomment>
        <translation>Play</translation>
    </message>
    <message>
        <source>Start a new game</source>
        <translation>Start a new game</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Board</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Game</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;New Game</translation>
    </message>
    <message>
        <source>&amp;Difficulty Level</source>
        <translation>&amp;Difficulty Level</translation>
    </message>
    <message>
        <source>&amp;Hall Of Fame</source>
        <translation>&amp;Hall Of Fame</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Exit</translation>
    </message>
    <message>
        <source>&amp;?</source>
        <extracomment>The help menu, named by its mnemonic question mark.</extracomment>
        <translation>&amp;?</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;About</translation>
    </message>
    <message>
        <source>Game &amp;Rules</source>
        <translation>Game &amp;Rules</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Contents</translation>
    </message>
    <message>
        <source>Column %1, row %2</source>
        <extracomment>A cell of the board for a screen reader: its column and its row, counted from 1 at the top left.</extracomment>
        <translation>Column %1, row %2</translation>
    </message>
    <message numerus="yes">
        <source>Board, solved in %n seconds</source>
        <translation>
            <numerusform>Board, solved in %n second</numerusform>
            <numerusform>Board, solved in %n seconds</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TForm3</name>
    <message>
        <source>Choose Field Size</source>
        <translation>Choose Field Size</translation>
    </message>
    <message>
        <source>Field Size</source>
        <translation>Field Size</translation>
    </message>
    <message>
        <source>Field Width</source>
        <translation>Field Width</translation>
    </message>
    <message>
        <source>Field Height</source>
        <translation>Field Height</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>A screen reader&apos;s name for the button whose picture says &quot;Ok&quot;.</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Play on a board of this size</source>
        <translation>Play on a board of this size</translation>
    </message>
</context>
<context>
    <name>TForm4</name>
    <message>
        <source>Hall Of Fame</source>
        <translation>Hall Of Fame</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>A screen reader&apos;s name for the button whose picture says &quot;Ok&quot;.</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Close the hall of fame</source>
        <translation>Close the hall of fame</translation>
    </message>
    <message>
        <source>Clear</source>
        <extracomment>A screen reader&apos;s name for the button whose picture says &quot;Clear&quot;.</extracomment>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Clear the whole hall of fame</source>
        <translation>Clear the whole hall of fame</translation>
    </message>
    <message>
        <source>Do you really want to clear Hall of fame?</source>
        <translation>Do you really want to clear Hall of fame?</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <extracomment>The time of a place in the hall of fame, for a screen reader.</extracomment>
        <translation>
            <numerusform>%n second</numerusform>
            <numerusform>%n seconds</numerusform>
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
        <translation>it is damaged, and no copy of it could be kept beside it, so it is left as it is: %1</translation>
    </message>
    <message>
        <source>it was replaced by another file while it was saved</source>
        <translation>it was replaced by another file while it was saved</translation>
    </message>
    <message>
        <source>Halls of fame file is corrupted. New file will be created right now!</source>
        <translation>Halls of fame file is corrupted. New file will be created right now!</translation>
    </message>
    <message>
        <source>Cannot read the hall of fame file %1: %2</source>
        <extracomment>%1 is the file&apos;s whole path in quotes, %2 why it cannot be read.</extracomment>
        <translation>Cannot read the hall of fame file %1: %2</translation>
    </message>
    <message>
        <source>Cannot write the hall of fame file %1: %2</source>
        <extracomment>%1 is the file&apos;s whole path in quotes, %2 why it cannot be written.</extracomment>
        <translation>Cannot write the hall of fame file %1: %2</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>it is a folder</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>it is not a regular file</translation>
    </message>
    <message>
        <source>another program is using it</source>
        <translation>another program is using it</translation>
    </message>
    <message>
        <source>it is a link that another user made in a folder others can write, so it is not followed</source>
        <translation>it is a link that another user made in a folder others can write, so it is not followed</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>the file is read-only</translation>
    </message>
    <message>
        <source>it was replaced by a link while it was saved</source>
        <translation>it was replaced by a link while it was saved</translation>
    </message>
    <message>
        <source>it is a link to &quot;%1&quot;, which does not exist, so it is not followed</source>
        <extracomment>%1 is the path the link points to.</extracomment>
        <translation>it is a link to &quot;%1&quot;, which does not exist, so it is not followed</translation>
    </message>
</context>
<context>
    <name>THelpWindow</name>
    <message>
        <source>This help topic cannot be found.</source>
        <translation>This help topic cannot be found.</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Contents</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Back</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Marvolet Help</source>
        <translation>Marvolet Help</translation>
    </message>
</context>
<context>
    <name>TWinForm</name>
    <message>
        <source>Congratulations!!!</source>
        <extracomment>The title and heading of the box that a ranked win opens; the three marks are the game&apos;s own.</extracomment>
        <translation>Congratulations!!!</translation>
    </message>
    <message>
        <source>Please enter your name:</source>
        <translation>Please enter your name:</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>A screen reader&apos;s name for the button whose picture says &quot;Ok&quot;.</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Enter your name in the hall of fame</source>
        <translation>Enter your name in the hall of fame</translation>
    </message>
    <message>
        <source>You has been ranked as Number %1</source>
        <extracomment>%1 is the place earned in the level&apos;s five best, 1 to 5. The grammar is the game&apos;s own.</extracomment>
        <translation>You has been ranked as Number %1</translation>
    </message>
    <message>
        <source>Your time is no longer among the five best.</source>
        <translation>Your time is no longer among the five best.</translation>
    </message>
</context>
</TS>
