Creator "Gephi"
graph [
  node [ id 1 label "g" graphics [ x -26 y 53 z 0 w 5 h 5 d 5 fill "#c0c0c0" ] ]
  node [ id "two" x 0.5 y 1.0 color "red" size 3 club "Mr. Hi" ]
  # a comment
  edge [ source 1 target "two" value NAN ]
  edge [ source 3 target 1 ]
  node [ id 3 ]
]
