# SPDX-License-Identifier: GPL-3.0-or-later
# Objects of the Form Editor: creation, tool bar, property panels, hints, insert commands, and the
# drawing of every element on the canvas.
target_sources(lumetta_editor PRIVATE
  objects/CharacterPicker.cpp
  objects/CreationCommands.cpp
  objects/FieldMenu.cpp
  objects/GraphicsPanel.cpp
  objects/Hints.cpp
  objects/InsertCommands.cpp
  objects/LinePanel.cpp
  objects/ObjectCommands.cpp
  objects/PanelFrame.cpp
  objects/RotatedTextPanel.cpp
  objects/SelectionPanels.cpp
  objects/ShapePanel.cpp
  objects/SymbolPanel.cpp
  objects/TextPanel.cpp
  objects/ToolBar.cpp
  objects/ToolIcons.cpp
)
