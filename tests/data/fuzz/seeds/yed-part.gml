Creator "yFiles"
Version "2.22"
graph [
  directed 1
  node [ id 0 label "A&auml;" graphics [ x 10.5 y 20 w 30 h 40 type "roundrectangle" fill "#FFCC00" outline "#336699" outlineWidth 2 ]
    LabelGraphics [ text "A" fontSize 12 color "#FF0000" ] ]
  node [ id 1 label "B" graphics [ x 100 y 20 w 30 h 30 type "ellipse" fill "#99CCFF" ] ]
  edge [ source 0 target 1 weight 2.5 graphics [ fill "#0000FF" width 1 Line [ point [ x 10.5 y 20 ] point [ x 50 y 60 ] point [ x 100 y 20 ] ] ] ]
]
