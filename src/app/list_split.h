// The page of a tab that shows the window's file list: the list, which the window puts in front
// while the tab is showing, beside the tab's own panel, with a handle between them that gives
// either of them more room. The list takes what the window gains in width; the panel keeps its
// own.
#pragma once

class QSplitter;
class QWidget;

/// Lays out `page` as the splitter holding `panel`, and returns the splitter.
QSplitter* AddListSplit(QWidget* page, QWidget* panel);
