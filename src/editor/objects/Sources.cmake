# Objects of the Form Editor: creation, tool bar, property panels, hints, insert commands, and the
# drawing of every element on the canvas.
target_sources(lumetta_editor PRIVATE
  objects/Anchors.cpp
  objects/CharacterPicker.cpp
  objects/ElementPainter.cpp
  objects/GraphicsPanel.cpp
  objects/Handles.cpp
  objects/Hints.cpp
  objects/InsertCommands.cpp
  objects/Install.cpp
  objects/LinePanel.cpp
  objects/Objects.cpp
  objects/PanelFrame.cpp
  objects/RotatedTextPanel.cpp
  objects/ShapePanel.cpp
  objects/SymbolPanel.cpp
  objects/TextPanel.cpp
  objects/ToolBar.cpp
  objects/ToolIcons.cpp
)
