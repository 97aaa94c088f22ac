graph [
  node [
    id 0
    label "Acciaiuoli"
    x 0.3696
    y -0.4485
  ]
  node [
    id 1
    label "Medici"
    x 0.2096
    y -0.1454
  ]
  node [
    id 2
    label "Castellani"
    x 0.0878
    y 0.5849
  ]
  node [
    id 3
    label "Peruzzi"
    x -0.2193
    y 0.6532
  ]
  node [
    id 4
    label "Strozzi"
    x -0.1313
    y 0.4567
  ]
  node [
    id 5
    label "Barbadori"
    x 0.2905
    y 0.2699
  ]
  node [
    id 6
    label "Ridolfi"
    x 0.0129
    y 0.1331
  ]
  node [
    id 7
    label "Tornabuoni"
    x -0.1159
    y -0.0792
  ]
  node [
    id 8
    label "Albizzi"
    x -0.1946
    y -0.3661
  ]
  node [
    id 9
    label "Salviati"
    x 0.6637
    y -0.2387
  ]
  node [
    id 10
    label "Pazzi"
    x 1.0
    y -0.3091
  ]
  node [
    id 11
    label "Bischeri"
    x -0.397
    y 0.3685
  ]
  node [
    id 12
    label "Guadagni"
    x -0.4478
    y -0.054
  ]
  node [
    id 13
    label "Ginori"
    x -0.3259
    y -0.7049
  ]
  node [
    id 14
    label "Lamberteschi"
    x -0.8024
    y -0.1204
  ]
  edge [
    source 0
    target 1
  ]
  edge [
    source 1
    target 5
  ]
  edge [
    source 1
    target 6
  ]
  edge [
    source 1
    target 7
  ]
  edge [
    source 1
    target 8
  ]
  edge [
    source 1
    target 9
  ]
  edge [
    source 2
    target 3
  ]
  edge [
    source 2
    target 4
  ]
  edge [
    source 2
    target 5
  ]
  edge [
    source 3
    target 4
  ]
  edge [
    source 3
    target 11
  ]
  edge [
    source 4
    target 6
  ]
  edge [
    source 4
    target 11
  ]
  edge [
    source 6
    target 7
  ]
  edge [
    source 7
    target 12
  ]
  edge [
    source 8
    target 13
  ]
  edge [
    source 8
    target 12
  ]
  edge [
    source 9
    target 10
  ]
  edge [
    source 11
    target 12
  ]
  edge [
    source 12
    target 14
  ]
]
