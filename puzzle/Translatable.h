#pragma once

// The puzzle's texts are marked for the catalogues without Qt: lupdate finds
// the mark, and the windows translate each text in its context with
// QCoreApplication::translate. The definition is Qt's own, so either may come first.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

// The context of the level captions.
inline constexpr char LevelCaptionContext[] = "Levels";
// The context of the texts the game shows through TGameWindow::ShowNotice.
inline constexpr char GameNoticeContext[] = "GameNotice";
