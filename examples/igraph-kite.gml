Creator "igraph version 0.10.2"
Version 1
graph
[
  directed 0
  node
  [
    id 0
    x 0.1517
    y 1.1603
    label "A"
    size 22
    color "lightblue"
  ]
  node
  [
    id 1
    x -0.7321
    y 1.0706
    label "B"
    size 22
    color "lightblue"
  ]
  node
  [
    id 2
    x 0.6805
    y 0.7508
    label "C"
    size 19
    color "lightblue"
  ]
  node
  [
    id 3
    x -0.2477
    y 0.6961
    label "D"
    size 28
    color "orange"
  ]
  node
  [
    id 4
    x -1.1679
    y 0.5632
    label "E"
    size 19
    color "lightblue"
  ]
  node
  [
    id 5
    x 0.2352
    y 0.1765
    label "F"
    size 25
    color "orange"
  ]
  node
  [
    id 6
    x -0.6163
    y 0.0901
    label "G"
    size 25
    color "orange"
  ]
  node
  [
    id 7
    x -0.1197
    y -0.5645
    label "H"
    size 19
    color "lightblue"
  ]
  node
  [
    id 8
    x -0.0371
    y -1.3793
    label "I"
    size 16
    color "lightblue"
  ]
  node
  [
    id 9
    x 0.0437
    y -2.1748
    label "J"
    size 13
    color "lightblue"
  ]
  edge
  [
    source 1
    target 0
    color "gray"
  ]
  edge
  [
    source 2
    target 0
    color "gray"
  ]
  edge
  [
    source 3
    target 0
    color "gray"
  ]
  edge
  [
    source 5
    target 0
    color "gray"
  ]
  edge
  [
    source 3
    target 1
    color "gray"
  ]
  edge
  [
    source 4
    target 1
    color "gray"
  ]
  edge
  [
    source 6
    target 1
    color "gray"
  ]
  edge
  [
    source 3
    target 2
    color "gray"
  ]
  edge
  [
    source 5
    target 2
    color "gray"
  ]
  edge
  [
    source 4
    target 3
    color "gray"
  ]
  edge
  [
    source 5
    target 3
    color "gray"
  ]
  edge
  [
    source 6
    target 3
    color "gray"
  ]
  edge
  [
    source 6
    target 4
    color "gray"
  ]
  edge
  [
    source 6
    target 5
    color "gray"
  ]
  edge
  [
    source 7
    target 5
    color "gray"
  ]
  edge
  [
    source 7
    target 6
    color "gray"
  ]
  edge
  [
    source 8
    target 7
    color "gray"
  ]
  edge
  [
    source 9
    target 8
    color "gray"
  ]
]
